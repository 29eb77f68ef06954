#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "launch/emulator_command.h"
#include "launch/process_start.h"
#include "patch/patch_format.h"
#include "rom/crc32.h"
#include "rom/hex.h"
#include "rom/safe_write.h"
#include "rom/same_file.h"
#include "rom/short_text.h"
#include "shell/editor.h"
#include "shell/emulator_dialog.h"
#include "shell/export_patch_dialog.h"
#include "shell/profile_file.h"

namespace smb3::shell {

namespace {

namespace fs = std::filesystem;

constexpr const char* kHowToSetEmulator =
    " Set the command with Options > Emulator command ... (the image's path goes where %f "
    "stands, else last), or install an emulator, for example with: apt-get install fceux";

// The folder of the image's copy in the temporary folder, named after the CRC of the
// image's absolute path so that each test run of an image replaces its last copy;
// made when missing. nullopt (errno set) when it can't be made or is not this user's.
std::optional<std::string> copyFolder(const std::string& imagePath) {
    std::error_code ec;
    const std::string absolute = fs::absolute(imagePath, ec).lexically_normal().string();
    const auto* chars = reinterpret_cast<const uint8_t*>(absolute.data());
    const uint32_t crc = rom::crc32(std::span(chars, absolute.size()));
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) {
        errno = ec.value();
        return std::nullopt;
    }
    const std::string folder = (base / ("smb3edit-test-" + rom::hexPadded(crc, 8))).string();
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0)
        return std::nullopt;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        errno = EEXIST;
        return std::nullopt;
    }
    return folder;
}

// "hack.nes" beside the image becomes "hack.ips": the first guess at a patch's name.
std::string patchNameBeside(const std::string& imagePath) {
    return fs::path(imagePath).replace_extension(".ips").string();
}

} // namespace

void Editor::testInEmulator() {
    std::string error;
    const auto command =
        launch::resolveEmulatorCommand(m_settings.emulatorCommand, m_emulatorSearchPath, &error);
    if (!command) {
        m_host.showMessage("Can't start the emulator!", error + kHowToSetEmulator,
                           MessageIcon::Exclamation);
        return;
    }
    const auto copy = writeTestCopy();
    if (!copy)
        return;
    pid_t started = 0;
    const bool ok = launch::startDetached(command->programPath,
                                          launch::argumentsFor(*command, *copy), &error, &started);
    for (TestCopy& made : m_testCopies)
        if (made.path == *copy)
            made = {*copy, started, std::chrono::steady_clock::now()};
    if (!ok) {
        m_host.showMessage("Can't start the emulator!",
                           "The emulator command \"" + rom::shortened(m_settings.emulatorCommand) +
                               "\": " + error + kHowToSetEmulator,
                           MessageIcon::Exclamation);
        return;
    }
    m_host.statusMessage("Started " + fs::path(command->programPath).filename().string() + " on " +
                         *copy + " (removed when the editor quits)");
}

std::optional<rom::RomFile> Editor::editedImage(const std::string& failTitle) {
    auto image = m_doc.openRom();
    if (!image)
        return std::nullopt;
    worldmap::WorldMap map = m_doc.map(); // Save sorts records; the ones on screen stay as they are
    level::LevelState level = m_doc.level();
    std::string why;
    const std::optional<rom::RomPatch> edits = saveWrites(map, level, *image, why);
    if (!edits) {
        m_host.showMessage(failTitle, why + " No copy was made.", MessageIcon::Critical);
        return std::nullopt;
    }
    int64_t outside = 0;
    if (!image->holds(*edits, &outside)) {
        m_host.showMessage(failTitle,
                           "Offset 0x" + rom::hex(outside) +
                               " of the edits lies outside the image, so no copy was made.",
                           MessageIcon::Critical);
        return std::nullopt;
    }
    image->apply(*edits);
    return image;
}

// The image as the user sees it, unsaved edits included, in the image's copy (made
// again). The image itself is not written.
std::optional<std::string> Editor::writeTestCopy() {
    auto image = editedImage("Can't write the test copy!");
    if (!image)
        return std::nullopt;
    // The copy keeps the image's name: emulators name their save files after it.
    const auto folder = copyFolder(m_doc.image().path());
    const std::string copy =
        folder.value_or("") + "/" + fs::path(m_doc.image().path()).filename().string();
    const auto failure = folder ? rom::replaceFile(copy, image->bytes(), *m_doc.image().ops())
                                : rom::WriteFailure{"making a temporary folder", errno};
    if (failure) {
        m_host.showMessage("Can't write the test copy!",
                           "No copy of the image was made: " + failure->text() + ".",
                           MessageIcon::Critical);
        return std::nullopt;
    }
    if (std::none_of(m_testCopies.begin(), m_testCopies.end(),
                     [&](const TestCopy& made) { return made.path == copy; }))
        m_testCopies.push_back({copy});
    return copy;
}

// When the editor ends: each copy goes with its folder, also while the emulator started
// on it still runs, once it has had the time to read it; one started just now keeps its
// copy (the next test run of that image replaces it). What other programs put in the
// folder stays, and the folder with it.
void Editor::removeTestCopies() {
    const auto now = std::chrono::steady_clock::now();
    for (const TestCopy& made : m_testCopies) {
        if (launch::stillRuns(static_cast<pid_t>(made.emulatorPid)) &&
            now - made.started < m_copyReadTime)
            continue;
        std::error_code ec;
        fs::remove(made.path, ec);
        fs::remove(fs::path(made.path).parent_path(), ec); // only when nothing else is in it
    }
    m_testCopies.clear();
}

bool Editor::saveCopyAs() {
    const std::string& imagePath = m_doc.image().path();
    const fs::path image(imagePath);
    const std::string beside =
        (image.parent_path() / (image.stem().string() + "-copy" + image.extension().string()))
            .string();
    const auto path =
        m_host.chooseFile({"Save a copy as", beside, "NES images (*.nes);;All files (*)", true});
    if (!path || path->empty())
        return false;
    auto refuse = [this](const std::string& text) {
        m_host.showMessage("Can't save a copy!", text, MessageIcon::Exclamation);
        return false;
    };
    if (rom::sameFile(*path, imagePath))
        return refuse("'" + *path + "' is the image itself: a copy goes to another file.");
    const auto edited = editedImage("Can't save a copy!");
    if (!edited)
        return false;
    if (const auto failure = rom::replaceFile(*path, edited->bytes(), *m_doc.image().ops()))
        return refuse("Nothing was written to '" + *path + "': " + failure->text() + ".");
    m_host.statusMessage("Saved a copy with the edits to " + *path + "; " + fileNameOf(imagePath) +
                         " is as it was");
    return true;
}

void Editor::openEmulatorDialog() {
    EmulatorDialog dialog(m_settings.emulatorCommand, [this](const std::string& command) {
        m_settings.emulatorCommand = command;
        // Kept at once: a command set once is wanted again, even after Quit.
        writeProfileString(settingsFilePath(m_settingsDir), "Options", "Emulator", command);
        return true;
    });
    m_host.runDialog(dialog);
}

void Editor::openExportPatchDialog() {
    // The patch is made of the image as saved: unsaved edits may be saved first.
    if (!confirmDiscard())
        return;
    ExportPatchDialog dialog(
        m_window.patchOriginal,
        m_window.patchPath.empty() ? patchNameBeside(m_doc.image().path()) : m_window.patchPath,
        [this](const Host::FileChoice& choice) { return m_host.chooseFile(choice); },
        [this](const std::string& original, const std::string& patchPath) {
            m_window.patchOriginal = original;
            m_window.patchPath = patchPath;
            return exportPatch(original, patchPath);
        });
    m_host.runDialog(dialog);
}

// The patch from the unedited image to the image as saved. Any refusal is a message
// box, and nothing is written.
bool Editor::exportPatch(const std::string& originalPath, const std::string& patchPath) {
    auto refuse = [this](const std::string& text) {
        m_host.showMessage("Can't export the patch!", text, MessageIcon::Exclamation);
        return false;
    };
    const auto format = patch::formatOfPatchName(patchPath);
    if (!format)
        return refuse("The patch's name '" + patchPath +
                      "' must end in .ips or .bps, which picks the format.");
    for (const std::string& input : {originalPath, m_doc.image().path()})
        if (rom::sameFile(patchPath, input))
            return refuse("'" + patchPath + "' is '" + input + "', which is never overwritten.");
    rom::RomError error;
    const auto original = rom::RomFile::read(originalPath, *m_doc.image().ops(), &error);
    if (!original)
        return refuse(originalPath.empty() ? "No original image is given." : error.text);
    const auto edited = m_doc.openRom();
    if (!edited)
        return false;
    std::string why;
    const auto bytes = patch::makePatch(*format, original->bytes(), edited->bytes(), &why);
    if (!bytes)
        return refuse(why);
    if (const auto failure = rom::replaceFile(patchPath, *bytes, *m_doc.image().ops()))
        return refuse("Nothing was written to '" + patchPath + "': " + failure->text() + ".");
    m_host.showMessage("Export patch",
                       "The patch was written to '" + patchPath + "' (" +
                           std::to_string(bytes->size()) + " bytes).",
                       MessageIcon::Information);
    return true;
}

} // namespace smb3::shell
