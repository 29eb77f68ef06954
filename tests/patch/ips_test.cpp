/*
 * Checks the IPS patch code: makeIps output is taken apart by a small reader here and compared
 * record by record, and handwritten patches are given to applyIps. Much of it concerns two limits
 * of the format: offsets have three bytes, and the offset 0x454F46 has the same bytes as the end
 * marker "EOF". Refused input is recognised by a fragment of the error message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patch/ips.h"

using namespace smb3;
using Bytes = std::vector<uint8_t>;

namespace {

// One record as the patch holds it.
struct Record {
    // Sizes and offsets are held in 64 bits, wider than the three and two bytes stored in the
    // patch, so reading them cannot overflow.
    int64_t offset;
    int64_t size; // bytes written
    bool run;
};

// The records before the first offset that reads as the end marker; `endAt` is the
// length of the patch up to and including that marker.
std::vector<Record> recordsOf(const Bytes& p, size_t* endAt = nullptr) {
    std::vector<Record> out;
    // Reading starts behind the five bytes of "PATCH", which are not checked here.
    size_t i = 5;
    // Reads n bytes, high byte first, and moves i past them: 00 01 23 gives 0x123. Because of
    // p.at, a patch without an end marker throws and fails the test instead of reading past the
    // vector.
    auto get = [&](int n) {
        int64_t v = 0;
        for (int k = 0; k < n; ++k)
            v = v * 256 + p.at(i++);
        return v;
    };
    while (true) {
        const int64_t offset = get(3);
        // An offset with this value ends the reading even if it was meant as a record. The caller
        // notices that case because endAt is then less than the patch's length.
        if (offset == 0x454F46) {
            if (endAt)
                *endAt = i;
            return out;
        }
        const int64_t size = get(2);
        // Size 0 announces a run: two bytes of count and one byte of value follow. The value is
        // stepped over, not kept.
        if (size == 0) {
            out.push_back({offset, get(2), true});
            ++i;
        } else {
            out.push_back({offset, size, false});
            i += static_cast<size_t>(size);
        }
    }
}

// Taking ints lets a list mix characters and numbers up to 0xFF without narrowing errors.
Bytes bytes(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values)
        out.push_back(static_cast<uint8_t>(v));
    return out;
}

Bytes withHeader(std::initializer_list<int> body) {
    Bytes out = {'P', 'A', 'T', 'C', 'H'};
    const Bytes rest = bytes(body);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

} // namespace

TEST(MakeIps, WritesAOneByteEditAsOneFourteenBytePatch) {
    Bytes original(300, 0x11), edited = original;
    edited[0x123] = 0x99;
    std::string error;
    const auto p = patch::makeIps(original, edited, &error);
    ASSERT_TRUE(p) << error;
    // The 14 bytes are 5 of header, 3 of offset, 2 of size, 1 of data and 3 of end marker.
    EXPECT_EQ(*p, withHeader({0x00, 0x01, 0x23, 0x00, 0x01, 0x99, 'E', 'O', 'F'}));
}

TEST(MakeIps, WritesRunsAsRunRecordsAndJoinsNearbyChanges) {
    Bytes original(0x200, 0x00), edited = original;
    for (int i = 0x10; i < 0x40; ++i)
        edited[i] = 0x7E; // a run of 48
    edited[0x100] = 1;
    edited[0x103] = 2; // 2 equal bytes apart: one record
    const auto p = patch::makeIps(original, edited, nullptr);
    ASSERT_TRUE(p);
    const auto records = recordsOf(*p);
    // The test stops here on another count, since the two records are indexed below.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[0].run);
    EXPECT_EQ(records[0].offset, 0x10);
    EXPECT_EQ(records[0].size, 48);
    EXPECT_FALSE(records[1].run);
    EXPECT_EQ(records[1].offset, 0x100);
    // The record covers 0x100 to 0x103 with the two unchanged bytes inside. Repeating them costs 2
    // bytes, a new record's offset and size would cost 5.
    EXPECT_EQ(records[1].size, 4);
}

TEST(MakeIps, NeverStartsARecordAtTheOffsetThatReadsAsTheEndMarker) {
    // A change at 0x454F46 alone, and one whose run ends there so that the literal
    // after it would start there.
    const size_t size = 0x454F46 + 0x40;
    Bytes original(size, 0x00);
    Bytes alone = original, afterRun = original;
    alone[0x454F46] = 0x55;
    // The run fills 0x454F30 to 0x454F45, 22 bytes, so the bytes 01 02 come directly after it, at
    // the forbidden offset.
    for (size_t i = 0x454F30; i < 0x454F46; ++i)
        afterRun[i] = 0xAA;
    afterRun[0x454F46] = 0x01;
    afterRun[0x454F47] = 0x02;
    for (const Bytes* edited : {&alone, &afterRun}) {
        const auto p = patch::makeIps(original, *edited, nullptr);
        ASSERT_TRUE(p);
        size_t endAt = 0;
        const auto records = recordsOf(*p, &endAt);
        EXPECT_EQ(endAt, p->size()) << "a record reads as the end marker";
        ASSERT_FALSE(records.empty());
        // The last record starts one byte early and writes the byte at 0x454F45 too, with the
        // value it has in the edited image, so the result does not change.
        EXPECT_EQ(records.back().offset, 0x454F45);
    }
}

TEST(MakeIps, RefusesAShorterEditedImageAndChangesPast16MiB) {
    std::string error;
    EXPECT_FALSE(patch::makeIps(Bytes(10, 0), Bytes(9, 0), &error));
    EXPECT_NE(error.find("shorter"), std::string::npos) << error;

    // Three bytes of offset reach up to 0xFFFFFF. The image is larger than that, and its one
    // change lies at 0x1000004, where no record can start.
    Bytes original(0x1000010, 0), edited = original;
    edited[0x1000004] = 1;
    // The text of the first refusal is removed, so the checks below can only match the second one.
    error.clear();
    EXPECT_FALSE(patch::makeIps(original, edited, &error));
    EXPECT_NE(error.find("0x1000004"), std::string::npos) << error;
    EXPECT_NE(error.find("16 MiB"), std::string::npos) << error;
}

TEST(ApplyIps, GrowsTheImageWithZerosAndCutsItWhereTheTruncationLengthSays) {
    const Bytes source = {1, 2, 3};
    const auto grown =
        patch::applyIps(source, withHeader({0, 0, 5, 0, 1, 9, 'E', 'O', 'F'}), nullptr);
    ASSERT_TRUE(grown);
    // Writing at offset 5 of a 3-byte image leaves positions 3 and 4 without data, and they become
    // 0. In the second patch the three bytes after "EOF" are the new length, 2.
    EXPECT_EQ(*grown, bytes({1, 2, 3, 0, 0, 9}));
    const auto cut = patch::applyIps(source, withHeader({'E', 'O', 'F', 0, 0, 2}), nullptr);
    ASSERT_TRUE(cut);
    EXPECT_EQ(*cut, bytes({1, 2}));
}

TEST(ApplyIps, RefusesMalformedAndTruncatedPatches) {
    struct Case {
        const char* what;
        Bytes patch;
        const char* says;
    };
    // Three bytes after the end marker would be a truncation length, so the junk cases use one and
    // four. Other cases stop inside a record: size 4 followed by two data bytes, or a run with its
    // count but no value byte.
    const Case cases[] = {
        {"no header", bytes({'P', 'A', 'T', 'C'}), "PATCH"},
        {"other magic", bytes({'B', 'P', 'S', '1', 0, 0}), "PATCH"},
        {"nothing after the header", withHeader({}), "no end marker"},
        {"no end marker", withHeader({0, 0, 1, 0, 1, 7}), "no end marker"},
        {"cut in a record header", withHeader({0, 0, 1, 0}), "record header"},
        {"cut in record data", withHeader({0, 0, 1, 0, 4, 7, 7}), "record at 0x1"},
        {"cut in a run record", withHeader({0, 0, 1, 0, 0, 0, 9}), "run record"},
        {"run of no bytes", withHeader({0, 0, 1, 0, 0, 0, 0, 7, 'E', 'O', 'F'}), "0 times"},
        {"junk after the end", withHeader({'E', 'O', 'F', 1}), "follow its end marker"},
        {"more junk after the end", withHeader({'E', 'O', 'F', 1, 2, 3, 4}), "follow"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(patch::applyIps(Bytes(16, 0), c.patch, &error)) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
}
