#pragma once

#include <string>

namespace smb3::patch {

// Hands the sentence saying why a patch can't be made or applied to a caller that
// asked for it (`error` is null when it didn't).
inline void fail(std::string* error, const std::string& text) {
    if (error)
        *error = text;
}

} // namespace smb3::patch
