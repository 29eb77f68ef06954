#include "rom/rom_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace smb3::rom {

namespace {

std::string describeOpenFailure(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return "File '" + path + "' can't be found.";
    if (std::filesystem::is_directory(path, ec))
        return "'" + path + "' is a folder, not a file.";
    const int err = errno;
    std::string reason = err ? std::strerror(err) : "unknown error";
    return "File '" + path + "' can't be opened for reading and writing (" + reason + ").";
}

} // namespace

std::optional<RomFile> RomFile::open(const std::string& path, RomError* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        if (error)
            error->text = describeOpenFailure(path);
        return std::nullopt;
    }
    errno = 0;
    // in|out without trunc neither creates nor truncates: a missing file fails.
    std::fstream stream(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!stream.is_open()) {
        if (error)
            error->text = describeOpenFailure(path);
        return std::nullopt;
    }
    stream.seekg(0, std::ios::end);
    const int64_t size = static_cast<int64_t>(stream.tellg());
    stream.seekg(0, std::ios::beg);
    return RomFile(std::move(stream), size < 0 ? 0 : size, path);
}

namespace {

constexpr int64_t kWindowBytes = 4096;

} // namespace

void RomFile::fillWindow(int64_t fileOfs) {
    m_windowOfs = fileOfs - fileOfs % kWindowBytes;
    m_window = readBlock(m_windowOfs, kWindowBytes);
}

uint8_t RomFile::read8(int64_t fileOfs) {
    if (fileOfs < 0 || fileOfs >= m_size)
        return 0xFF;
    if (m_window.empty() || fileOfs < m_windowOfs || fileOfs >= m_windowOfs + kWindowBytes)
        fillWindow(fileOfs);
    return m_window[static_cast<size_t>(fileOfs - m_windowOfs)];
}

uint16_t RomFile::read16(int64_t fileOfs) {
    return static_cast<uint16_t>(read8(fileOfs) | (read8(fileOfs + 1) << 8));
}

std::vector<uint8_t> RomFile::readBlock(int64_t fileOfs, int64_t count) {
    std::vector<uint8_t> out(static_cast<size_t>(count), 0xFF);
    const int64_t first = std::max<int64_t>(fileOfs, 0);
    const int64_t last = std::min<int64_t>(fileOfs + count, m_size);
    if (last > first) {
        m_stream.clear();
        m_stream.seekg(first);
        m_stream.read(reinterpret_cast<char*>(out.data() + (first - fileOfs)), last - first);
    }
    return out;
}

bool RomFile::commit(const RomPatch& patch, RomError* error) {
    for (const auto& [ofs, value] : patch.writes()) {
        (void)value;
        if (ofs < 0 || ofs >= m_size) {
            if (error) {
                char buf[32];
                std::snprintf(buf, sizeof buf, "0x%llX", static_cast<long long>(ofs));
                error->text = "Nothing was written to '" + m_path + "': offset " + buf +
                              " lies outside the file.";
            }
            return false;
        }
    }
    for (const auto& [ofs, value] : patch.writes()) {
        m_stream.clear();
        m_stream.seekp(ofs);
        m_stream.put(static_cast<char>(value));
        if (!m_window.empty() && ofs >= m_windowOfs && ofs < m_windowOfs + kWindowBytes)
            m_window[static_cast<size_t>(ofs - m_windowOfs)] = value;
    }
    m_stream.flush();
    if (!m_stream) {
        if (error)
            error->text = "Writing to '" + m_path + "' failed.";
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
}

} // namespace smb3::rom
