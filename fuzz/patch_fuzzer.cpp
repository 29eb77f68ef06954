// IPS and BPS patches. The first byte picks what the rest is:
//   M  two images, the first's length in the next two bytes (big-endian): a patch of
//      each format made from the first to the second, applied to the first, must give
//      the second (IPS refuses a shorter second image, which is no finding)
//   I  any bytes applied as an IPS patch to a small image
//   B  four bytes, the CRC32 the result is checked against, then any bytes applied as
//      a BPS patch to that image, behind "BPS1" and followed by the CRC32s the patch
//      must carry (the image's, those four bytes, the patch's own), so that its
//      actions are read and run
//   anything else: the whole input applied as a patch of the format it shows
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "patch/bps.h"
#include "patch/ips.h"
#include "patch/patch_format.h"
#include "require.h"
#include "rom/crc32.h"

namespace {

using namespace smb3;

void require(bool holds, const char* what) {
    fuzz::require(holds, "patch", what);
}

// What the patches of I and B are applied to: 64 bytes counting up.
std::vector<uint8_t> smallImage() {
    std::vector<uint8_t> image(64);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(i);
    return image;
}

void makeAndApply(std::span<const uint8_t> bytes) {
    if (bytes.size() < 2)
        return;
    const size_t firstSize = std::min<size_t>(bytes.size() - 2, (bytes[0] << 8) | bytes[1]);
    const std::span<const uint8_t> a = bytes.subspan(2, firstSize);
    const std::span<const uint8_t> b = bytes.subspan(2 + firstSize);
    const std::vector<uint8_t> wanted(b.begin(), b.end());
    for (const auto format : {patch::PatchFormat::Ips, patch::PatchFormat::Bps}) {
        std::string error;
        const auto made = patch::makePatch(format, a, b, &error);
        if (!made) {
            require(format == patch::PatchFormat::Ips && b.size() < a.size(),
                    "a patch was refused that the format can express");
            continue;
        }
        const auto applied = patch::applyPatch(a, *made, &error);
        require(applied.has_value(), "a made patch was refused when applied");
        require(*applied == wanted, "a made patch applied to its original differs from the edit");
    }
}

void putCrc(std::vector<uint8_t>& out, uint32_t crc) {
    for (int k = 0; k < 4; ++k)
        out.push_back(static_cast<uint8_t>(crc >> (8 * k)));
}

void applyBpsActions(std::span<const uint8_t> bytes) {
    static const std::vector<uint8_t> image = smallImage();
    if (bytes.size() < 4)
        return;
    std::vector<uint8_t> bps(patch::kBpsMagic.begin(), patch::kBpsMagic.end());
    bps.insert(bps.end(), bytes.begin() + 4, bytes.end());
    putCrc(bps, rom::crc32(image));
    bps.insert(bps.end(), bytes.begin(), bytes.begin() + 4);
    putCrc(bps, rom::crc32(bps));
    std::string error;
    (void)patch::applyBps(image, bps, &error);
}

void runPatch(std::span<const uint8_t> data) {
    static const std::vector<uint8_t> image = smallImage();
    if (data.empty())
        return;
    const std::span<const uint8_t> bytes = data.subspan(1);
    std::string error;
    switch (data[0]) {
    case 'M':
        return makeAndApply(bytes);
    case 'I':
        (void)patch::applyIps(image, bytes, &error);
        return;
    case 'B':
        return applyBpsActions(bytes);
    default:
        (void)patch::applyPatch(image, data, &error);
        return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runPatch({data, size});
    return 0;
}
