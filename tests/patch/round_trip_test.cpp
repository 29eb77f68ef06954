/*
 * Makes a patch from an original and an edited image, applies it to the original and expects the
 * edited image back, for IPS and BPS alike. The edits in kEdits are placed at the limits of the
 * IPS format: records longer than 65535 bytes, changes around offset 0x454F46, and images that
 * grow. Two more tests cover a shorter image, which IPS refuses, and how the format is recognised.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "demo/demo_image.h"
#include "patch/patch_format.h"

using namespace smb3;
using Bytes = std::vector<uint8_t>;

namespace {

// An original image and the edited one a patch must turn it into.
struct Edit {
    const char* what;
    // The image is built by a call when its case runs, so the table itself does not hold several
    // megabytes per entry.
    std::function<Bytes()> original;
    std::function<void(Bytes&)> change;
};

Bytes demoImage() {
    return demo::buildDemoImage();
}

// Big enough to hold offset 0x454F46 and its neighbours; a pattern, so that runs are rare.
Bytes bigImage() {
    // The last offset is 0x45FFFF, which leaves room behind 0x454F46 for the edits below.
    // Neighbouring bytes differ by 7, or by 8 where i passes a multiple of 512.
    Bytes b(0x460000);
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<uint8_t>(i * 7 + (i >> 9));
    return b;
}

// The seed is fixed and the standard defines the sequence of mt19937, so a failing case can be
// repeated. The image must not be empty, because its size is used as a divisor.
void randomEdits(Bytes& b, unsigned seed, int count) {
    std::mt19937 random(seed);
    for (int k = 0; k < count; ++k) {
        const size_t at = random() % b.size();
        // Every tenth edit is 1 to 300 bytes long and the others 1 to 3, which mixes longer
        // stretches with small changes. The loop below cuts an edit at the end of the image.
        const size_t length = 1 + random() % (k % 10 == 0 ? 300 : 3);
        for (size_t i = at; i < std::min(b.size(), at + length); ++i)
            b[i] = static_cast<uint8_t>(random());
    }
}

// There is no clipping here: from + count must not exceed the image size.
void fill(Bytes& b, size_t from, size_t count, uint8_t value) {
    for (size_t i = from; i < from + count; ++i)
        b[i] = value;
}

const Edit kEdits[] = {
    {"random edits over the whole image", demoImage, [](Bytes& b) { randomEdits(b, 1, 400); }},
    {"other random edits", demoImage, [](Bytes& b) { randomEdits(b, 2, 2000); }},
    {"no change at all", demoImage, [](Bytes&) {}},
    {"the first and the last byte", demoImage,
     [](Bytes& b) {
         b.front() ^= 0xFF;
         b.back() ^= 0x01;
     }},
    {"a run longer than a record", demoImage, [](Bytes& b) { fill(b, 0x100, 200000, 0x00); }},
    {"changed bytes longer than a record", bigImage,
     [](Bytes& b) {
         // Inverting changes each of the 150000 bytes, more than the 65535 one IPS record can
         // hold, so the stretch has to be split.
         for (size_t i = 0x10000; i < 0x10000 + 150000; ++i)
             b[i] = static_cast<uint8_t>(~b[i]);
     }},
    {"a byte at 0x454F46", bigImage, [](Bytes& b) { b[0x454F46] ^= 0xFF; }},
    {"a run ending at 0x454F46 and more after it", bigImage,
     [](Bytes& b) {
         // The fill ends at 0x454F45, so the next change falls exactly on the offset that reads as
         // the end marker.
         fill(b, 0x454F00, 0x46, 0xEE);
         b[0x454F46] ^= 0xFF;
         b[0x454F49] ^= 0xFF;
     }},
    {"a run starting at 0x454F46 right after other changes", bigImage,
     [](Bytes& b) {
         b[0x454F44] ^= 0xFF;
         b[0x454F45] ^= 0xFF;
         fill(b, 0x454F46, 0x30, 0x00);
     }},
    {"a stretch across 0x454F46", bigImage,
     [](Bytes& b) {
         // Starting 65535 bytes before 0x454F46 means that a first record of full length would end
         // just before it, and the next one would begin on it.
         for (size_t i = 0x454F46 - 0xFFFF; i < 0x454F46 + 20; ++i)
             b[i] = static_cast<uint8_t>(~b[i]);
     }},
    {"a longer edited image", demoImage,
     [](Bytes& b) {
         b[10] = 0x42;
         // The growth of 70000 zeros is itself longer than one record. The random edits come after
         // it, so they can fall into the added part too.
         b.resize(b.size() + 70000, 0x00);
         b.back() = 0x01;
         randomEdits(b, 3, 50);
     }},
    {"a longer edited image ending in zeros", demoImage, [](Bytes& b) { b.resize(b.size() + 5); }},
    {"an edited image from nothing", [] { return Bytes(); },
     [](Bytes& b) {
         b = {1, 2, 3, 0, 0};
     }},
};

Bytes editedFrom(const Edit& e, const Bytes& original) {
    // The change is made on a copy, since the original is needed again to make and apply the
    // patch.
    Bytes edited = original;
    e.change(edited);
    return edited;
}

} // namespace

TEST(PatchRoundTrip, ApplyingTheMadePatchGivesBackTheEditedImageInBothFormats) {
    for (const Edit& e : kEdits) {
        const Bytes original = e.original();
        const Bytes edited = editedFrom(e, original);
        for (const auto format : {patch::PatchFormat::Ips, patch::PatchFormat::Bps}) {
            const char* name = format == patch::PatchFormat::Ips ? "IPS" : "BPS";
            std::string error;
            const auto p = patch::makePatch(format, original, edited, &error);
            ASSERT_TRUE(p) << e.what << " " << name << ": " << error;
            // The bytes alone have to reveal the format, because applyPatch is not told which one
            // was used.
            EXPECT_EQ(patch::formatOfPatchBytes(*p), format);
            const auto back = patch::applyPatch(original, *p, &error);
            ASSERT_TRUE(back) << e.what << " " << name << ": " << error;
            EXPECT_TRUE(*back == edited) << e.what << " " << name;
        }
    }
}

TEST(PatchRoundTrip, AShorterEditedImageNeedsBps) {
    const Bytes original = demoImage();
    // The edited image is 16 bytes shorter. The IPS error is expected to point to .bps, and BPS
    // can do it because its header stores the target size.
    Bytes edited(original.begin(), original.end() - 16);
    edited[5] = 0x77;
    std::string error;
    EXPECT_FALSE(patch::makePatch(patch::PatchFormat::Ips, original, edited, &error));
    EXPECT_NE(error.find(".bps"), std::string::npos) << error;
    const auto p = patch::makePatch(patch::PatchFormat::Bps, original, edited, &error);
    ASSERT_TRUE(p);
    EXPECT_EQ(patch::applyPatch(original, *p, &error), edited);
}

TEST(PatchFormat, IsToldByTheNameEndingAndByTheMagicBytes) {
    // The last ending decides and case does not matter. "hack.ips.txt" ends otherwise and "ips"
    // has no dot, so neither names a format.
    EXPECT_EQ(patch::formatOfPatchName("hack.ips"), patch::PatchFormat::Ips);
    EXPECT_EQ(patch::formatOfPatchName("dir/hack.BPS"), patch::PatchFormat::Bps);
    EXPECT_EQ(patch::formatOfPatchName("hack.ips.txt"), std::nullopt);
    EXPECT_EQ(patch::formatOfPatchName("ips"), std::nullopt);
    std::string error;
    EXPECT_FALSE(patch::applyPatch(Bytes(4), Bytes{'U', 'P', 'S', '1'}, &error));
    EXPECT_NE(error.find("neither"), std::string::npos);
}
