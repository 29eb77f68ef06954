/*
 * Checks that BPS patches are applied and made correctly, and that unusable ones are refused with
 * a telling message. Patches are mostly assembled byte by byte with handMade, so the reader is
 * tested on input that makeBps did not write; other tests send makeBps output through applyBps.
 * Most cases start from the eight bytes of kSource, which keeps sizes and offsets small enough to
 * follow by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patch/bps.h"
#include "rom/crc32.h"

using namespace smb3;
using Bytes = std::vector<uint8_t>;

namespace {

const Bytes kSource = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};

void put32(Bytes& out, uint32_t v) {
    // Lowest byte first: 0x1234 is stored as 34 12 00 00.
    for (int k = 0; k < 4; ++k)
        out.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

Bytes text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// A patch put together by hand: header numbers (each below 128, one byte), the
// action bytes as given, and the three CRC32s (the patch's own computed).
Bytes handMade(int sourceSize, int targetSize, const Bytes& actions, uint32_t sourceCrc,
               uint32_t targetCrc) {
    Bytes p = text("BPS1");
    // The high bit marks the last byte of a number, so size 8 becomes 0x88.
    p.push_back(static_cast<uint8_t>(0x80 | sourceSize));
    p.push_back(static_cast<uint8_t>(0x80 | targetSize));
    p.push_back(0x80); // no metadata
    for (uint8_t b : actions)
        p.push_back(b);
    // The source and target CRC32s are stored as given, which lets a case pass a wrong one.
    put32(p, sourceCrc);
    put32(p, targetCrc);
    // Has to come last, because this CRC32 covers everything before it, the other two included.
    put32(p, rom::crc32(p));
    return p;
}

} // namespace

TEST(ApplyBps, RunsAllFourActionsOfAPatchFromElsewhere) {
    const Bytes target = text("ABEFGHABxyxyxyxy");
    // An action number is (length - 1) * 4 + kind: 14 is 3 * 4 + 2, a source copy of 4. Offsets
    // carry the sign in the lowest bit, so 8 means +4 and 17 means -8. They move on from where the
    // last copy of that kind ended, here 4 + 4 = 8, back to 0.
    const Bytes actions = {
        0x80 | 4,  // source read 2: "AB"
        0x80 | 14, // source copy 4 from +4: "EFGH"
        0x80 | 8,  //
        0x80 | 6,  // source copy 2 from -8 (back to 0): "AB"
        0x80 | 17, //
        0x80 | 5,  // target read 2: "xy"
        'x',       //
        'y',       //
        0x80 | 23, // target copy 6 from +8, overlapping its own output: "xyxyxy"
        0x80 | 16,
    };
    std::string error;
    const auto out = patch::applyBps(
        kSource, handMade(8, 16, actions, rom::crc32(kSource), rom::crc32(target)), &error);
    ASSERT_TRUE(out) << error;
    EXPECT_EQ(*out, target);
}

TEST(MakeBps, WritesAOneByteEditOfAFullImageInAFewBytes) {
    Bytes original(393232, 0x3C), edited = original;
    edited[200000] = 0x3D;
    const Bytes p = patch::makeBps(original, edited);
    // Header and CRC32s need 23 bytes without metadata; a read, one literal and another read add
    // 8, giving 31.
    EXPECT_LE(p.size(), 32u);
    EXPECT_EQ(patch::applyBps(original, p, nullptr), edited);
}

TEST(ApplyBps, NamesTheSourceSizeOrCrcThatDoesNotMatchAndThePatchsOwnCrc) {
    Bytes edited = kSource;
    edited[3] = 'z';
    const Bytes p = patch::makeBps(kSource, edited);
    Bytes damaged = p;
    damaged[8] ^= 0x01;
    Bytes otherSource = kSource;
    otherSource[0] = 'a';
    struct Case {
        const char* what;
        Bytes source;
        Bytes patch;
        const char* says;
    };
    // The seven-byte source also has a different CRC32, so its case requires the size to be
    // reported first.
    const Case cases[] = {
        {"source of another size", text("ABCDEFG"), p, "original has 7 bytes"},
        {"source with another CRC32", otherSource, p, "original's CRC32"},
        {"patch with a wrong CRC32", kSource, damaged, "patch's own CRC32"},
        {"truncated patch", kSource, Bytes(p.begin(), p.end() - 1), "own CRC32"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(patch::applyBps(c.source, c.patch, &error)) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
}

TEST(ApplyBps, RefusesMalformedActionsAndHeaders) {
    const uint32_t crc = rom::crc32(kSource);
    struct Case {
        const char* what;
        Bytes patch;
        const char* says;
    };
    // The patch's own CRC32 is right in the handMade cases, so the refusal must come from the
    // fault named. For example, 9 asks for 3 literals in a 2-byte target, and 14 with offset 12
    // copies 4 bytes from position 6 of 8.
    const Case cases[] = {
        {"other magic", text("PATCH--------------"), "BPS1"},
        {"too short", text("BPS1123456789"), "truncated"},
        {"writes past the end", handMade(8, 2, {0x80 | 9, 'a', 'b', 'c'}, crc, 0), "past the end"},
        {"reads past the original", handMade(8, 10, {0x80 | 36}, crc, 0), "end of the original"},
        {"source copy outside", handMade(8, 4, {0x80 | 14, 0x80 | 12}, crc, 0), "source copy"},
        {"target copy of nothing", handMade(8, 4, {0x80 | 15, 0x80}, crc, 0), "not yet written"},
        {"ends early", handMade(8, 4, {0x80 | 5, 'a', 'b'}, crc, 0), "before the image"},
        {"literal cut short", handMade(8, 5, {0x80 | 17, 'a', 'b'}, crc, 0), "literal bytes"},
        {"number cut short", handMade(8, 5, {0x05}, crc, 0), "inside a number"},
        {"number too large", handMade(8, 5, Bytes(10, 0x00), crc, 0), "too large"},
        {"result with another CRC32", handMade(8, 2, {0x80 | 5, 'a', 'b'}, crc, 0x1234),
         "makes has CRC32"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(patch::applyBps(kSource, c.patch, &error)) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
}

TEST(ApplyBps, RefusesATargetLargerThanEveryCommandReads) {
    // Target sizes as BPS numbers: 7F 7F 7F 7F 8F is 4,565,516,415, 01 7F 7E 86 is
    // 16 MiB and one byte.
    const struct {
        Bytes size;
        std::string says;
    } cases[] = {
        {{0x7F, 0x7F, 0x7F, 0x7F, 0x8F},
         "The BPS patch makes an image of 4,565,516,415 bytes, larger than the 16,777,216 "
         "bytes (16 MiB) every command reads."},
        {{0x01, 0x7F, 0x7E, 0x86},
         "The BPS patch makes an image of 16,777,217 bytes, larger than the 16,777,216 bytes "
         "(16 MiB) every command reads."},
    };
    for (const auto& c : cases) {
        // Built here because handMade writes sizes of one byte only. No actions follow, so the
        // size itself must cause the refusal.
        Bytes p = {'B', 'P', 'S', '1', 0x88};
        p.insert(p.end(), c.size.begin(), c.size.end());
        p.push_back(0x80); // no metadata
        put32(p, rom::crc32(kSource));
        put32(p, 0);
        put32(p, rom::crc32(p));
        std::string error;
        EXPECT_FALSE(patch::applyBps(kSource, p, &error));
        EXPECT_EQ(error, c.says);
    }
}
