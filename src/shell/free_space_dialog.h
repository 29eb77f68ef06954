#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gfx/surface.h"
#include "space/free_edits.h"
#include "space/space_map.h"
#include "window/dialog_model.h"

namespace smb3::shell {

// "Free space": one strip per bank that holds a known list (`strips`, 16 bytes a pixel,
// a row of 16 pixels a bank, labelled `bank0`, `bank1`, ...), coloured by what each
// byte holds; beneath, the ranges of the chosen bank in order with what each is
// (`ranges`). A drag along a strip, or a range picked in the list, chooses bytes:
// `MarkFree` marks the chosen bytes that hold no known list free, `Unmark` takes the
// chosen bytes out of the marks. Either writes the free-space file at once through the
// editor; `OK` ("Close") closes the window.
class FreeSpaceDialog : public window::DialogModel {
public:
    // The strips' colours (0xRRGGBB).
    static constexpr gfx::Rgb kListColour = 0x3050B0;
    static constexpr gfx::Rgb kCurrentColour = 0xE07818; // the level's own two lists
    static constexpr gfx::Rgb kFreeColour = 0x30A040;
    static constexpr gfx::Rgb kUnclaimedColour = 0xB0B0B0;
    static constexpr gfx::Rgb kChosenColour = 0xD00000; // outline of the chosen bytes
    static constexpr gfx::Rgb kBankColour = 0x202020;   // frame of the chosen bank's row
    static constexpr int kBytesPerPixel = 16;
    static constexpr int kRowPixels = 16;

    // What a change of the marks did: its text, and the space map as it is afterwards
    // (nullopt when nothing was written).
    struct EditResult {
        std::string text;
        std::optional<space::SpaceMap> map;
    };
    using Edit = std::function<EditResult(space::FreeEdit, const std::vector<space::ByteRange>&)>;
    // Where the level being edited has its lists; -1 for none.
    struct CurrentLevel {
        int32_t objectOfs = -1;
        int32_t enemyOfs = -1;
    };

    // `fault`: why the free-space file was not read (nothing is then free), or "".
    FreeSpaceDialog(space::SpaceMap map, CurrentLevel current, const std::string& fault, Edit edit);

    std::string title() const override { return "Free space"; }
    void changed(const std::string& name) override;
    void mouse(const std::string& surface, int button, double x, double y, bool press) override;

    const space::SpaceMap& map() const { return m_map; }
    // The chosen bank's index in map().banks(), and the bytes chosen in it.
    int chosenBank() const { return m_bank; }
    std::optional<space::ByteRange> chosen() const { return m_chosen; }
    const gfx::Surface& strips() const { return m_strips; }

private:
    void addControls(const std::string& fault);
    void chooseBank(int index);
    void chooseRow(int row);
    void choosePixels(int from, int to);
    void markFree();
    void unmark();
    void apply(space::FreeEdit edit, const std::vector<space::ByteRange>& ranges);
    void refresh();
    void drawStrips();
    void drawStrip(int index);
    gfx::Rgb colourOf(const space::SpaceRange& r) const;
    const space::BankSpace* bank() const;

    space::SpaceMap m_map;
    CurrentLevel m_current;
    Edit m_edit;
    gfx::Surface m_strips;
    std::array<gfx::Surface, 4> m_keys; // the colours the legend names
    int m_bank = 0;
    std::optional<space::ByteRange> m_chosen;
    int m_dragFrom = -1; // the pixel a drag started at
};

} // namespace smb3::shell
