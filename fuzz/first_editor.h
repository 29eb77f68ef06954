#pragma once

#include "scratch.h"
#include "shell/editor_reuse.h"

namespace smb3::fuzz {

// What the editor of every input starts from: the start-up tables and buffers of an
// editor started once per process on a demo image in the scratch folder.
shell::EditorReuse firstEditorReuse(const Scratch& scratch);

} // namespace smb3::fuzz
