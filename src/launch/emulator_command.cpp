/*
 * Turns an emulator command typed by the user into a program file and the words to start it with.
 * resolveEmulatorCommand splits the text and has findProgram look for the first word, or tries the
 * known emulators when there are no words. Its result then goes to argumentsFor, which puts the
 * image's path in. The search folders come in as a $PATH value, which defaultEmulatorSearchPath
 * can supply. Nothing is started here, and a failure comes back as nullopt, with a sentence for
 * the user where an error string was given.
 */
#include "launch/emulator_command.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "launch/command_words.h"
#include "rom/short_text.h"

namespace smb3::launch {

namespace {

// The regular-file test is needed beside X_OK because folders usually carry execute permission
// too, so a folder named like an emulator would pass without it. stat follows symbolic links, so a
// link to a program counts as that program.
bool isExecutableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// `from` must not be empty: find would then match at every position and the loop would never end.
std::string replaceAll(std::string word, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a path that itself holds "%f" is put in once
    // and not replaced again.
    for (size_t at = word.find(from); at != std::string::npos; at = word.find(from, at + to.size()))
        word.replace(at, from.size(), to);
    return word;
}

// The result's only word is the bare name, without the folder it was found in. As it holds no
// "%f", argumentsFor adds the image's path behind it.
std::optional<EmulatorCommand> firstKnownEmulator(const std::string& pathVariable,
                                                  std::string* error) {
    for (const char* name : kKnownEmulators)
        if (auto path = findProgram(name, pathVariable))
            return EmulatorCommand{*path, {name}};
    // `error` may be null in this file's functions; the caller then learns of the failure from
    // nullopt alone.
    if (error)
        *error = "No emulator command is set, and none of fceux, nestopia and mednafen is on "
                 "the PATH.";
    return std::nullopt;
}

} // namespace

std::optional<std::string> findProgram(const std::string& name, const std::string& pathVariable) {
    if (name.empty())
        return std::nullopt;
    // A name with a '/' is taken as a path and never looked up in the folders, as a shell does.
    if (name.find('/') != std::string::npos)
        return isExecutableFile(name) ? std::optional(name) : std::nullopt;
    size_t start = 0;
    // The bound is <= so that an empty last entry is still tried: with "/bin:" the second pass
    // starts at 5, the size, and looks in the current folder. An empty value gets one such pass
    // too. After the last entry start is size + 1, which ends the loop.
    while (start <= pathVariable.size()) {
        size_t end = pathVariable.find(':', start);
        if (end == std::string::npos)
            end = pathVariable.size();
        const std::string folder = pathVariable.substr(start, end - start);
        // Without the "." an empty entry would give "/name", a file in the root folder.
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (isExecutableFile(candidate))
            return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

// The games folder goes last, so a program of the same name in an earlier folder wins: "/bin"
// becomes "/bin:/usr/games".
std::string withGamesFolder(const std::string& pathVariable, const std::string& gamesFolder) {
    // An empty $PATH entry stands for the current folder: none is added.
    return pathVariable.empty() ? gamesFolder : pathVariable + ":" + gamesFolder;
}

// The fallback folders apply only when PATH is not set at all. A PATH set to nothing is passed on
// as empty and leaves just the games folder.
std::string defaultEmulatorSearchPath() {
    const char* path = std::getenv("PATH");
    return withGamesFolder(path ? path : kPathWithoutEnvironment);
}

std::optional<EmulatorCommand> resolveEmulatorCommand(const std::string& command,
                                                      const std::string& pathVariable,
                                                      std::string* error) {
    std::string why;
    const auto words = splitCommandWords(command, &why);
    if (!words) {
        if (error)
            *error = "The emulator command \"" + rom::shortened(command) +
                     "\" can't be used: " + why + ".";
        return std::nullopt;
    }
    // Only a command without any words gets the known emulators. A command of "" has one empty
    // word, which findProgram turns down, so it ends in the error below.
    if (words->empty())
        return firstKnownEmulator(pathVariable, error);
    const auto program = findProgram(words->front(), pathVariable);
    if (!program) {
        if (error)
            *error =
                "The emulator command \"" + rom::shortened(command) + "\" can't be started: '" +
                rom::shortened(words->front()) +
                (words->front().find('/') != std::string::npos ? "' is no executable file."
                                                               : "' was not found on the PATH.");
        // A command that was typed but can't be found does not fall back to a known emulator; the
        // user is told instead.
        return std::nullopt;
    }
    // The first word stays as typed and any "%f" stays in place, so one resolved command can serve
    // for several images.
    return EmulatorCommand{*program, *words};
}

// The path goes in after the command was split, so blanks in it do not break it into several
// words. With the image /r/a.nes, {"fceux", "-x", "%f"} gives {"fceux", "-x", "/r/a.nes"}, and
// {"fceux"} gives {"fceux", "/r/a.nes"}.
std::vector<std::string> argumentsFor(const EmulatorCommand& command,
                                      const std::string& imagePath) {
    std::vector<std::string> out;
    bool placed = false;
    for (size_t i = 0; i < command.words.size(); ++i) {
        const std::string& w = command.words[i];
        // Word 0 is the program's name and is left alone. A "%f" in it does not count as a place
        // for the path, which is then still added at the end.
        const bool holdsPath = i > 0 && w.find(kImagePathWord) != std::string::npos;
        out.push_back(holdsPath ? replaceAll(w, kImagePathWord, imagePath) : w);
        placed = placed || holdsPath;
    }
    if (!placed)
        out.push_back(imagePath);
    return out;
}

} // namespace smb3::launch
