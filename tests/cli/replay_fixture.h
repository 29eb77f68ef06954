#pragma once

#include <sstream>
#include <string>

#include "cli/replay.h"
#include "demo/demo_image.h"
#include "support/scoped_env.h"
#include "support/temp_file.h"

namespace smb3::test {

// A demo image in a folder of its own, with the settings there too, and replay scripts
// run on it; `out` and `err` hold what the last one printed.
struct ReplayFixture {
    TempDir dir;
    std::string rom = dir.file("demo.nes");
    std::vector<uint8_t> demoImage = demo::buildDemoImage();
    VariableFor config{"XDG_CONFIG_HOME", dir.path() + "/config"};
    std::string out, err;

    ReplayFixture() { writeFile(rom, demoImage); }
    int run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream o, e;
        const int status = cli::runReplay(rom, in, o, e);
        out = o.str();
        err = e.str();
        return status;
    }
};

} // namespace smb3::test
