#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace smb3::test {

// An environment variable set for the life of this object, then given back the value
// it had, or unset again.
class VariableFor {
public:
    VariableFor(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~VariableFor() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    VariableFor(const VariableFor&) = delete;
    VariableFor& operator=(const VariableFor&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace smb3::test
