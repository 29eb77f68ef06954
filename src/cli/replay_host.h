#pragma once

#include <ostream>
#include <string_view>
#include <utility>

#include "cli/dialog_driver.h"
#include "cli/quiet_host.h"

namespace smb3::cli {

// The answers to the question about unsaved edits as a script's `answer` command
// names them and the replay prints them; `answer write` answers the question before
// writing into an unexpected image.
inline constexpr std::pair<std::string_view, shell::Answer> kAnswerWords[] = {
    {"save", shell::Answer::Save},
    {"discard", shell::Answer::Discard},
    {"cancel", shell::Answer::Cancel},
};

// The editor's outside world in a replay: message boxes are printed and dismissed
// at once, the entry transition takes no time; no input box is answered, as for the
// commands that only read.
class ReplayHost : public QuietHost {
public:
    // `err` takes the warning about an image that does not look like the game's and
    // the settings that could not be written, as "smb3cli replay: TEXT".
    ReplayHost(std::ostream& out, std::ostream& err)
        : QuietHost("replay"), m_out(out), m_err(err) {}

    void showMessage(const std::string& title, const std::string& text,
                     shell::MessageIcon) override {
        m_out << "message: " << title << " | " << text << "\n";
        if (title == "Unexpected image" || title == shell::kSettingsNotWritten)
            m_err << "smb3cli replay: " << text << "\n";
        if (title == "Can't write file!" || title == "Can't write the test copy!" ||
            title == "Can't save a copy!" || title == shell::kSettingsNotWritten ||
            text.ends_with("Nothing was written."))
            ++m_refusedWrites;
    }
    // How many writes the editor reported it refused or could not make.
    int refusedWrites() const { return m_refusedWrites; }
    // The status bar's note: the last one the editor gave, kept until the next.
    void statusMessage(const std::string& text) override { m_statusNote = text; }
    const std::string& statusNote() const { return m_statusNote; }
    // The question about unsaved edits takes the answer of the last `answer` command;
    // Discard before any, as scripts written before the question expect.
    shell::Answer askSaveChanges(const std::string& title, const std::string& text) override {
        m_out << "question: " << title << " | " << text << "\n";
        m_out << "answer: " << answerWord(m_answer) << "\n";
        return m_answer;
    }
    void setAnswer(shell::Answer answer) {
        m_answer = answer;
        m_writeAnyway = m_writeAnyway && answer != shell::Answer::Cancel;
    }
    // The question before writing into an unexpected image is answered Write after
    // `answer write`, until an `answer cancel`; else Cancel, its default, which counts
    // as a refused write.
    bool confirmWrite(const std::string& title, const std::string& text) override {
        m_out << "question: " << title << " | " << text << "\n";
        m_out << "answer: " << (m_writeAnyway ? "write" : "cancel") << "\n";
        if (!m_writeAnyway)
            ++m_refusedWrites;
        return m_writeAnyway;
    }
    void setWriteAnyway() { m_writeAnyway = true; }

    static std::string_view answerWord(shell::Answer a) {
        for (const auto& [word, answer] : kAnswerWords)
            if (answer == a)
                return word;
        return {}; // every answer has its word
    }

    // The file choosers take the path of the script's last `file PATH` command; without
    // one they are cancelled.
    std::optional<std::string> chooseFile(const shell::Host::FileChoice& choice) override {
        m_out << "choose: " << choice.title << "\n";
        m_out << "file: " << (m_chosenFile ? *m_chosenFile : "(cancelled)") << "\n";
        return m_chosenFile;
    }
    void setChosenFile(std::string path) { m_chosenFile = std::move(path); }
    void runDialog(window::DialogModel& dialog) override {
        if (m_dialogs)
            m_dialogs->run(dialog);
        else
            dialog.closeBox();
    }
    void setDialogDriver(DialogDriver* driver) { m_dialogs = driver; }

private:
    std::ostream& m_out;
    std::ostream& m_err;
    int m_refusedWrites = 0;
    DialogDriver* m_dialogs = nullptr;
    shell::Answer m_answer = shell::Answer::Discard;
    bool m_writeAnyway = false;
    std::optional<std::string> m_chosenFile;
    std::string m_statusNote;
};

} // namespace smb3::cli
