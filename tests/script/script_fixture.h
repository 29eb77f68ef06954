#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "demo/demo_image.h"
#include "rom/file_ops.h"
#include "script/image.h"
#include "support/temp_file.h"

namespace smb3::script::test {

// A demo image in a folder of its own, as the file holds it.
struct ScriptFixture {
    smb3::test::TempDir dir;
    std::string path = dir.file("demo.nes");
    std::vector<uint8_t> original = demo::buildDemoImage();

    ScriptFixture() { smb3::test::writeFile(path, original); }

    Image open(std::shared_ptr<rom::FileOps> ops = std::make_shared<rom::FileOps>()) {
        auto image = Image::open(path, false, std::move(ops));
        EXPECT_TRUE(image.ok()) << (image.ok() ? "" : image.failure().message);
        return std::move(*image);
    }
    std::vector<uint8_t> onDisk() const { return smb3::test::readFile(path); }
};

} // namespace smb3::script::test
