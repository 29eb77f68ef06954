#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "demo/demo_description.h"
#include "space/free_marks.h"

namespace smb3::cli {

// The commands of smb3cli, each given its words as its entry in the command table
// sorted them. Each returns the exit status.
int makeDemo(const Arguments& args);
int info(const Arguments& args);
int render(const Arguments& args);
int replay(const Arguments& args);
int makePatchFile(const Arguments& args);  // patch
int applyPatchFile(const Arguments& args); // apply
int exportJson(const Arguments& args);     // export
int importJson(const Arguments& args);     // import
int spaceMap(const Arguments& args);       // space
int freeMarks(const Arguments& args);      // free

// The marks make-demo writes beside the demo image: its free ranges, each checked to
// hold no list the image's pointers reach. Nullopt with the fault in `error`.
std::optional<space::FreeMarks> demoFreeMarks(const demo::DemoBuild& build, std::string& error);
// Writes the free-space file of the image at `imagePath`; the exit status (1 after
// saying why it could not be written).
int writeFreeMarks(std::string_view command, const std::string& imagePath,
                   const space::FreeMarks& marks);

} // namespace smb3::cli
