#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace smb3::launch {

// Emulators tried, in this order, when no command is set.
constexpr std::array<const char*, 3> kKnownEmulators = {"fceux", "nestopia", "mednafen"};

// Where Debian installs fceux, nestopia and mednafen; it is not on root's PATH.
constexpr const char* kGamesFolder = "/usr/games";

// The folders searched when the environment has no PATH, as a $PATH value.
constexpr const char* kPathWithoutEnvironment = "/usr/local/bin:/usr/bin:/bin";

// The word standing for the image's path in a command.
constexpr const char* kImagePathWord = "%f";

// A command ready to start: the program file found for its first word, and its words
// as typed (the first one included).
struct EmulatorCommand {
    std::string programPath;
    std::vector<std::string> words;
};

// The executable file a program name stands for: the name itself when it holds a
// '/', else the first match in the folders of `pathVariable` (a $PATH value; an empty
// entry is the current folder). nullopt when there is none.
std::optional<std::string> findProgram(const std::string& name, const std::string& pathVariable);

// The folders a program is looked for in: those of `pathVariable` (a $PATH value),
// then `gamesFolder`.
std::string withGamesFolder(const std::string& pathVariable,
                            const std::string& gamesFolder = kGamesFolder);

// Where an emulator is looked for unless told otherwise, as a $PATH value: the
// environment's PATH (kPathWithoutEnvironment when it has none), then kGamesFolder.
std::string defaultEmulatorSearchPath();

// The user's command split into words with its program found; with a blank command,
// the first of kKnownEmulators on the path. nullopt with a sentence in `error` naming
// the command (or the emulators looked for) when it can't be started.
std::optional<EmulatorCommand> resolveEmulatorCommand(const std::string& command,
                                                      const std::string& pathVariable,
                                                      std::string* error);

// The words to start: every "%f" replaced by the image's path, or the path added as
// the last word when no word holds "%f".
std::vector<std::string> argumentsFor(const EmulatorCommand& command, const std::string& imagePath);

} // namespace smb3::launch
