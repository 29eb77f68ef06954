/*
 * Gives the editor its view of which image bytes are free, and the edits that change it. The space
 * map isn't kept here: each request builds it again from the open image and the marks in the free
 * file. Edits go through one method that writes the free file and reports the outcome. The dialog
 * gets that method as a callback, followed by a new read of the map, so its picture follows the
 * file after each successful edit.
 */
#include "shell/editor.h"
#include "shell/free_space_dialog.h"
#include "space/free_marks.h"
#include "space/known_lists.h"

namespace smb3::shell {

namespace {

constexpr const char* kFreeSpaceTitle = "Free space";

} // namespace

// Nullopt means only that the image couldn't be opened. A fault in the free file still gives a
// map, built from the marks the read returned, with the reason stored in `fault` if the caller
// passed a pointer.
std::optional<space::SpaceMap> Editor::readSpaceMap(std::string* fault) {
    const auto image = m_doc.openRom();
    if (!image)
        return std::nullopt;
    const space::FreeFileRead read =
        space::readFreeFile(space::freeFilePath(m_doc.path()), *m_doc.image().ops());
    if (fault)
        *fault = read.fault;
    return space::SpaceMap(space::findKnownLists(*image, m_tables.fourByteTable), read.marks);
}

std::vector<std::string> Editor::spaceLines() {
    std::string fault;
    const auto map = readSpaceMap(&fault);
    if (!fault.empty())
        m_host.showMessage(kFreeSpaceTitle, fault + "; nothing counts as free.",
                           MessageIcon::Exclamation);
    return map ? map->lines() : std::vector<std::string>{};
}

space::FreeEditOutcome Editor::editFreeMarks(space::FreeEdit edit,
                                             const std::vector<space::ByteRange>& ranges) {
    using Result = space::FreeEditOutcome::Result;
    const auto image = m_doc.openRom();
    if (!image)
        return {Result::Failed, "The image can't be read", {}};
    // Marks of an image whose bytes stand elsewhere would free bytes the game uses.
    if (!m_doc.unexpectedWriteAllowed(*image))
        return {Result::Refused,
                "Nothing was written to " + fileNameOf(space::freeFilePath(m_doc.path())),
                {}};
    const space::KnownLists known = space::findKnownLists(*image, m_tables.fourByteTable);
    space::FreeEditOutcome out = space::editFreeMarks(
        {m_doc.path(), image->size(), known, *m_doc.image().ops()}, edit, ranges);
    // Only Done drops what m_rooms holds. An outcome that is ok() without being Done leaves it
    // alone, and its status text names no file.
    if (out.result == Result::Done)
        m_rooms.forget();
    if (out.ok())
        m_host.statusMessage(out.result == Result::Done
                                 ? out.text + " in " + fileNameOf(space::freeFilePath(m_doc.path()))
                                 : out.text);
    else
        m_host.showMessage(kFreeSpaceTitle, out.text + ". Nothing was written.",
                           MessageIcon::Exclamation);
    return out;
}

void Editor::openFreeSpaceDialog() {
    std::string fault;
    auto map = readSpaceMap(&fault);
    if (!map)
        return;
    // In map mode this stays as constructed, so the dialog gets no level offsets to highlight.
    FreeSpaceDialog::CurrentLevel current;
    if (!game::isMapMode(m_window.mode))
        current = {m_doc.levelHome().objectOfs, m_doc.levelHome().enemyOfs};
    FreeSpaceDialog dialog(
        std::move(*map), current, fault,
        [this](space::FreeEdit edit, const std::vector<space::ByteRange>& ranges) {
            const space::FreeEditOutcome out = editFreeMarks(edit, ranges);
            FreeSpaceDialog::EditResult result{out.text, std::nullopt};
            // The map stays empty after any other outcome, or when the image can't be opened
            // again; the dialog then keeps the one it has.
            if (out.result == space::FreeEditOutcome::Result::Done)
                result.map = readSpaceMap();
            return result;
        });
    m_host.runDialog(dialog);
}

} // namespace smb3::shell
