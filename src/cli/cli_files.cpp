/*
 * Prints the messages of the commands on standard error and moves whole files between disk and
 * memory. The two file functions print nothing themselves: they hand the reason back in `error`,
 * so that the caller can pass it to refuse with its command's name.
 */
#include "cli/cli_files.h"

#include <iostream>

#include "rom/rom_file.h"
#include "rom/safe_write.h"

namespace smb3::cli {

void say(std::string_view command, const std::string& text) {
    std::cerr << "smb3cli " << command << ": " << text << "\n";
}

int refuse(std::string_view command, const std::string& why) {
    say(command, why);
    return 1;
}

std::optional<std::vector<uint8_t>> readBytes(const std::string& path, std::string& error) {
    rom::RomError readError;
    auto file = rom::RomFile::open(path, &readError);
    if (!file) {
        error = readError.text;
        return std::nullopt;
    }
    return file->bytes();
}

bool writeOut(const std::string& out, const std::vector<uint8_t>& bytes, std::string& error) {
    rom::FileOps system;
    // replaceFile returns a value only on failure, so entering this branch means the write did not
    // succeed.
    if (const auto failure = rom::replaceFile(out, bytes, system)) {
        error = "nothing was written to '" + out + "': " + failure->text();
        return false;
    }
    return true;
}

} // namespace smb3::cli
