#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "demo/demo_description.h"
#include "edit/edit_state.h"
#include "shell/editor.h"
#include "shell/menus.h"
#include "support/temp_file.h"
#include "window/dialog_model.h"

namespace smb3::test {

// A host that records what the editor shows and answers the input box.
class RecordingHost : public shell::Host {
public:
    struct Message {
        std::string title, text;
        shell::MessageIcon icon;
    };
    std::vector<Message> messages;
    std::optional<std::string> answer; // the input box's answer; nullopt = Cancel
    std::string proposed;              // the default the input box offered
    int inputBoxes = 0;
    int transitions = 0;
    double transitionMs = 0;
    // Acts on each modal dialog the editor opens; without it the dialog is cancelled.
    std::function<void(window::DialogModel&)> onDialog;
    std::vector<std::string> dialogTitles;
    int toolChanges = 0;
    // The question about unsaved edits: what was asked, and the answer given.
    std::vector<std::string> questions;
    shell::Answer answerWith = shell::Answer::Discard;
    std::vector<std::string> notes; // status bar notes
    // The question before writing into an unexpected image: what was asked, and
    // whether to write.
    std::vector<std::string> writeQuestions;
    bool writeAnyway = false;
    // The file dialogs asked for, and what they answer (nullopt = Cancel).
    std::vector<FileChoice> fileChoices;
    std::optional<std::string> chosenFile;

    void showMessage(const std::string& title, const std::string& text,
                     shell::MessageIcon icon) override {
        messages.push_back({title, text, icon});
    }
    // A message with buttons besides OK: noted with them, answered `choose` (-1: OK).
    std::vector<std::vector<std::string>> choicesOffered;
    int choose = -1;
    int showMessageWithChoices(const std::string& title, const std::string& text,
                               shell::MessageIcon icon,
                               const std::vector<std::string>& choices) override {
        messages.push_back({title, text, icon});
        choicesOffered.push_back(choices);
        return choose;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&,
                                        const std::string& defaultText) override {
        ++inputBoxes;
        proposed = defaultText;
        return answer;
    }
    void runDialog(window::DialogModel& dialog) override {
        dialogTitles.push_back(dialog.title());
        if (onDialog)
            onDialog(dialog);
        if (!dialog.finished())
            dialog.cancel();
    }
    void mapToolChanged() override { ++toolChanges; }
    // The screen the main window stands on; nullopt = none, as in a replay.
    std::optional<shell::WindowRoom> room;
    std::optional<shell::WindowRoom> windowRoom() override { return room; }
    shell::Answer askSaveChanges(const std::string& title, const std::string& text) override {
        questions.push_back(title + " | " + text);
        return answerWith;
    }
    void statusMessage(const std::string& text) override { notes.push_back(text); }
    bool confirmWrite(const std::string& title, const std::string& text) override {
        writeQuestions.push_back(title + " | " + text);
        return writeAnyway;
    }
    std::optional<std::string> chooseFile(const FileChoice& choice) override {
        fileChoices.push_back(choice);
        return chosenFile;
    }
    void playEntryTransition(double durationMs,
                             const std::function<void(double)>& drawFrame) override {
        ++transitions;
        transitionMs = durationMs;
        drawFrame(durationMs);
    }
};

// Steps the editor to `world` with Page Down and Page Up, eight steps at most; false
// when they do not get there.
inline bool goToWorld(shell::Editor& e, int world) {
    for (int step = 0; step < 8 && e.world().curWorld != world; ++step)
        e.keyDown(e.world().curWorld < world ? edit::kKeyPageDown : edit::kKeyPageUp, 0);
    return e.world().curWorld == world;
}

// An editor started on a fresh demo image in a temporary folder, with its own
// settings folder.
struct EditorFixture {
    TempDir dir;
    std::string romPath = dir.file("demo.nes");
    std::string settingsDir = dir.path() + "/config/";
    demo::DemoBuild demo = demo::buildDemo();
    RecordingHost host;
    std::unique_ptr<shell::Editor> editor;

    EditorFixture() { writeFile(romPath, demo.image); }

    shell::Editor& start() {
        editor = std::make_unique<shell::Editor>(host, settingsDir);
        if (!editor->startup(romPath))
            throw std::runtime_error("start-up refused the demo image");
        return *editor;
    }
    std::vector<uint8_t> image() const { return readFile(romPath); }
    long long value(const std::string& name, std::vector<int> index = {}) const {
        return editor->stateValue(name, index).value();
    }
    // The menu item `name`; throws when the menus hold none, which fails the test.
    const shell::MenuItem& item(const std::string& name) const {
        const shell::MenuItem* found = shell::findMenuItem(editor->menus(), name);
        if (!found)
            throw std::runtime_error("no menu item " + name);
        return *found;
    }

    // Goes to the world of a map pointer that leads to demo level `levelIndex` and
    // enters it; false when no pointer leads there or the level was not entered.
    bool enterLevel(int levelIndex) {
        const auto& worlds = demo.description.worlds;
        for (size_t w = 0; w < 8; ++w)
            for (size_t i = 0; i < worlds[w].pointers.size(); ++i)
                if (worlds[w].pointers[i].level == levelIndex)
                    return enterPointer(static_cast<int>(w + 1), static_cast<int>(i));
        return false;
    }
    bool enterPointer(int world, int pointer) {
        if (!goToWorld(*editor, world))
            return false;
        if (editor->mode() == 0)
            editor->keyDown(edit::kKeyP, 0);
        editor->world().pointerSelection.primary = pointer;
        editor->keyDown(edit::kKeySpace, 0);
        return editor->mode() == 2;
    }
};

} // namespace smb3::test
