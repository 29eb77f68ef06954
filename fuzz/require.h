#pragma once

#include <cstdio>
#include <cstdlib>

namespace smb3::fuzz {

// A broken promise of the code under test is a finding like a crash: `target` names
// the fuzzer in the message.
inline void require(bool holds, const char* target, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "%s fuzzer: %s\n", target, what);
        std::abort();
    }
}

} // namespace smb3::fuzz
