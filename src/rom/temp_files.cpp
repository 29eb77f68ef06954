#include "rom/temp_files.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string_view>

namespace smb3::rom {

namespace {

namespace fs = std::filesystem;

std::string randomHex() {
    std::random_device device;
    const uint64_t value = (uint64_t{device()} << 32) ^ device();
    std::ostringstream s;
    s << std::hex;
    s.width(16);
    s.fill('0');
    s << value;
    return s.str();
}

bool allOf(const std::string& s, std::string_view allowed) {
    return !s.empty() && s.size() <= 18 && std::all_of(s.begin(), s.end(), [&](char c) {
        return allowed.find(c) != std::string_view::npos;
    });
}

bool runs(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// The seconds since the epoch at which the system started, from /proc/stat.
std::optional<double> bootTime() {
    std::ifstream in("/proc/stat");
    for (std::string key; in >> key;) {
        if (key == "btime") {
            long long seconds = 0;
            if (in >> seconds)
                return static_cast<double>(seconds);
            return std::nullopt;
        }
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return std::nullopt;
}

// When the process with that id started, in seconds since the epoch; nullopt when
// the system does not say.
std::optional<double> processStart(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line))
        return std::nullopt;
    // The program's name (field 2) may hold blanks and parentheses: the fields after
    // it start at the last ')'. The start time is field 22, in clock ticks since boot.
    const size_t close = line.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int k = 3; k <= 22; ++k)
        if (!(fields >> field))
            return std::nullopt;
    const auto boot = bootTime();
    const long ticks = sysconf(_SC_CLK_TCK);
    if (!boot || ticks <= 0 || !allOf(field, "0123456789"))
        return std::nullopt;
    return *boot + std::stod(field) / static_cast<double>(ticks);
}

double modifiedAt(const struct stat& info) {
    return static_cast<double>(info.st_mtim.tv_sec) +
           static_cast<double>(info.st_mtim.tv_nsec) / 1e9;
}

// A temporary file is left over when its writer has gone, or when the process now
// holding the writer's id started after the file was last written (the boot time is
// given in whole seconds: a margin keeps a file of a writer that just started).
bool isStale(const fs::path& file, pid_t writer) {
    if (!runs(writer))
        return true;
    struct stat info {};
    const auto started = processStart(writer);
    constexpr double kMarginSeconds = 2.0;
    return started && ::stat(file.c_str(), &info) == 0 &&
           modifiedAt(info) + kMarginSeconds < *started;
}

} // namespace

std::string temporaryName(const std::string& target) {
    const fs::path p(target);
    const std::string suffix = std::to_string(getpid()) + "-" + randomHex();
    return (p.parent_path() / ("." + p.filename().string() + "." + suffix + ".tmp")).string();
}

pid_t writerOf(const std::string& name, const std::string& target) {
    const std::string prefix = "." + fs::path(target).filename().string() + ".";
    const std::string suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix))
        return 0;
    const std::string middle =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const size_t dash = middle.find('-');
    if (dash == std::string::npos || !allOf(middle.substr(0, dash), "0123456789") ||
        !allOf(middle.substr(dash + 1), "0123456789abcdef"))
        return 0;
    const long long pid = std::stoll(middle.substr(0, dash));
    return pid > 0 && pid <= INT32_MAX ? static_cast<pid_t>(pid) : 0;
}

void removeStaleTemporaries(const std::string& target, FileOps& ops) {
    std::error_code ec;
    const fs::path folder = fs::path(target).parent_path();
    for (const auto& entry : fs::directory_iterator(folder.empty() ? "." : folder, ec)) {
        const pid_t pid = writerOf(entry.path().filename().string(), target);
        if (pid != 0 && isStale(entry.path(), pid))
            ops.unlink(entry.path().c_str());
    }
}

} // namespace smb3::rom
