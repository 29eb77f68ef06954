#pragma once

#include <ostream>

#include "cli/dialog_driver.h"
#include "shell/host.h"

namespace smb3::cli {

// The editor's outside world in a replay: message boxes are printed and dismissed
// at once, the entry transition takes no time.
class ReplayHost : public shell::Host {
public:
    explicit ReplayHost(std::ostream& out) : m_out(out) {}

    void showMessage(const std::string& title, const std::string& text,
                     shell::MessageIcon) override {
        m_out << "message: " << title << " | " << text << "\n";
    }
    // The image was given on the command line; when it can't be used, no other is
    // taken in its place.
    std::optional<std::string> inputBox(const std::string&, const std::string&,
                                        const std::string&) override {
        return std::nullopt;
    }
    // The question about unsaved edits takes the answer of the last `answer` command;
    // Discard before any, as scripts written before the question expect.
    shell::Answer askSaveChanges(const std::string& title, const std::string& text) override {
        m_out << "question: " << title << " | " << text << "\n";
        m_out << "answer: " << answerWord(m_answer) << "\n";
        return m_answer;
    }
    void setAnswer(shell::Answer answer) { m_answer = answer; }

    static const char* answerWord(shell::Answer a) {
        return a == shell::Answer::Save     ? "save"
               : a == shell::Answer::Cancel ? "cancel"
                                            : "discard";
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
    DialogDriver* m_dialogs = nullptr;
    shell::Answer m_answer = shell::Answer::Discard;
    std::optional<std::string> m_chosenFile;
};

} // namespace smb3::cli
