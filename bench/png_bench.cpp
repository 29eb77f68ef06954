// The demo's most crowded level drawn whole and written as a PNG file, as
// `smb3cli render --pointer` does, beside one libpng encode of the same pixels.
#include <benchmark/benchmark.h>

#include <png.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/bench_fixture.h"
#include "gfx/png_writer.h"

using namespace smb3;

namespace {

struct LevelOnMap {
    int world = 1;
    int pointer = 0;
};

// The map pointer whose level has the most objects, over every world of the demo.
LevelOnMap mostCrowdedLevel(shell::Editor& e) {
    LevelOnMap best;
    int bestCount = -1;
    for (int world = 1; world <= 9; ++world) {
        e.world().curWorld = world;
        e.loadWorld();
        for (int i = 0; i < e.world().pointers.size(); ++i) {
            e.world().pointerSelection.primary = i;
            e.enterLevel();
            if (game::isMapMode(e.mode()))
                continue;
            if (e.level().objects.size() > bestCount) {
                best = {world, i};
                bestCount = e.level().objects.size();
            }
            e.exitLevel();
        }
    }
    return best;
}

// The most crowded level's world shown while it lives; the world shown before it again
// afterwards, for the benchmarks that share the session.
class CrowdedLevelShown {
public:
    CrowdedLevelShown() : m_editor(*bench::DemoSession::get().editor) {
        static const LevelOnMap level = mostCrowdedLevel(m_editor);
        m_where = level;
        showWorld(m_where.world);
    }
    ~CrowdedLevelShown() { showWorld(m_before); }

    const LevelOnMap& where() const { return m_where; }

private:
    void showWorld(int world) {
        m_editor.world().curWorld = world;
        m_editor.loadWorld();
    }

    shell::Editor& m_editor;
    int m_before = m_editor.world().curWorld;
    LevelOnMap m_where;
};

void RenderLevelToPng(benchmark::State& state) {
    auto& session = bench::DemoSession::get();
    const CrowdedLevelShown shown;
    const LevelOnMap where = shown.where();
    const std::string path = session.dir + "/level.png";
    for (auto _ : state) {
        const std::optional<gfx::Surface> picture = session.editor->renderWholeLevel(where.pointer);
        if (!picture || !gfx::writeImageFile(*picture, path))
            state.SkipWithError("the level was not written");
    }
    state.SetLabel("world " + std::to_string(where.world) + " pointer " +
                   std::to_string(where.pointer));
}
BENCHMARK(RenderLevelToPng)->Unit(benchmark::kMillisecond);

// The yardstick: libpng compressing the level's pixels, given as RGB bytes, once into
// memory.
void PngEncodeLevel(benchmark::State& state) {
    const CrowdedLevelShown shown;
    const gfx::Surface picture =
        *bench::DemoSession::get().editor->renderWholeLevel(shown.where().pointer);
    std::vector<uint8_t> rgb;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            for (int shift : {16, 8, 0})
                rgb.push_back(static_cast<uint8_t>(picture.pixel(x, y) >> shift));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width());
    image.height = static_cast<png_uint_32>(picture.height());
    image.format = PNG_FORMAT_RGB;
    const png_alloc_size_t room = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<uint8_t> out(room);
    for (auto _ : state) {
        png_alloc_size_t size = room;
        if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), 0, nullptr))
            state.SkipWithError("libpng refused the picture");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(std::to_string(picture.width()) + " x " + std::to_string(picture.height()));
}
BENCHMARK(PngEncodeLevel)->Unit(benchmark::kMillisecond);

} // namespace
