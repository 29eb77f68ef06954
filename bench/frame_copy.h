#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace smb3::bench {

// Two frames of 32-bit pixels placed as two separately allocated, aligned pictures are
// in the program: each starts on a 64-byte line, and the destination's offset within a
// 4 KiB page is 2 KiB away from the source's. A destination a few bytes after the source
// modulo 4 KiB makes the processor take each load for one that depends on the store just
// before it (4K aliasing), which slows a plain copy down many times; no real frame is
// placed that way on purpose, so the yardstick is not either.
class FramePair {
public:
    static constexpr size_t kPage = 4096;
    static constexpr size_t kApart = 2048;

    explicit FramePair(size_t pixels)
        : m_bytes(pixels * sizeof(uint32_t)), m_src(allocate(m_bytes)),
          m_dst(allocate(m_bytes + kApart)) {
        std::memset(m_src.get(), 0x56, m_bytes);
        std::memset(m_dst.get(), 0, m_bytes + kApart);
    }

    // Copies the source frame to the destination once.
    void copy() { std::memcpy(m_dst.get() + kApart, m_src.get(), m_bytes); }
    const std::byte* destination() const { return m_dst.get() + kApart; }

private:
    struct Free {
        void operator()(std::byte* p) const { std::free(p); }
    };
    using Buffer = std::unique_ptr<std::byte[], Free>;

    static Buffer allocate(size_t bytes) {
        const size_t rounded = (bytes + kPage - 1) / kPage * kPage;
        return Buffer(static_cast<std::byte*>(std::aligned_alloc(kPage, rounded)));
    }

    size_t m_bytes;
    Buffer m_src;
    Buffer m_dst;
};

// The benchmark loop of one frame copy of width x height pixels.
inline void copyFrames(benchmark::State& state, int width, int height) {
    FramePair frames(static_cast<size_t>(width) * height);
    for (auto _ : state) {
        frames.copy();
        benchmark::DoNotOptimize(frames.destination());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * width * height * 4);
}

} // namespace smb3::bench
