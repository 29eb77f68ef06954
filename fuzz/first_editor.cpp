/*
 * Starts an editor on a demo image written to the scratch folder, removes the image and returns
 * what handOver gives; a refused start-up aborts the process, so callers get no failure value.
 */
#include "first_editor.h"

#include <cstdio>
#include <cstdlib>

#include "demo/demo_image.h"
#include "fuzz_host.h"
#include "shell/editor.h"

namespace smb3::fuzz {

shell::EditorReuse firstEditorReuse(const Scratch& scratch) {
    const std::string rom = scratch.write("tables.nes", demo::buildDemoImage());
    FuzzHost host;
    shell::Editor editor(host, scratch.file("config/"));
    if (!editor.startup(rom)) {
        std::fprintf(stderr, "fuzz: the demo image was refused at start-up\n");
        std::abort();
    }
    scratch.remove("tables.nes");
    return editor.handOver();
}

} // namespace smb3::fuzz
