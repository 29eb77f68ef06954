/*
 * Times drawing, entering and colouring levels and building object pictures and palettes, mostly
 * through the one editor of the shared demo session. Some benchmarks first search the map's
 * pointers for a demanding level, outside the timed loop. A benchmark that enters a level leaves
 * it again and undoes its view size or menu switch, because the next one starts from the same
 * editor. The selected pointer is not put back, so each selects its own before entering.
 */
#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"
#include "bench/frame_copy.h"
#include "levelview/level_colours.h"
#include "objpics/obj_pic_table.h"
#include "rom/rom_file.h"

using namespace smb3;

namespace {

// Enters the level of the world 1 pointer with the most objects.
void enterBusiestLevel(shell::Editor& e) {
    if (!game::isMapMode(e.mode()))
        e.exitLevel();
    auto& m = e.world();
    // The count starts at -1 so that even a level without objects beats it, and the strict
    // comparison keeps the first of equals: counts 4, 9, 9 choose pointer 1.
    int best = 0, bestCount = -1;
    for (int i = 0; i < m.pointers.size(); ++i) {
        m.pointerSelection.primary = i;
        e.enterLevel();
        // Entering may leave the editor in a map mode; such a pointer is neither counted nor
        // exited.
        if (!game::isMapMode(e.mode()) && e.level().objects.size() > bestCount) {
            best = i;
            bestCount = e.level().objects.size();
        }
        if (!game::isMapMode(e.mode()))
            e.exitLevel();
    }
    m.pointerSelection.primary = best;
    e.enterLevel();
}

} // namespace

// Scrolls to the view position that shows the most object anchors.
void scrollToMostCrowdedView(shell::Editor& e) {
    auto& l = e.level();
    int bestX = 0, bestY = 0, best = -1;
    // A view of 16 x 15 blocks meets the level's far edges at the last steps: 240 + 16 = 256
    // columns and 12 + 15 = 27 rows. Columns go by fours, which gives 61 x 13 = 793 positions.
    for (int x = 0; x <= 240; x += 4)
        for (int y = 0; y <= 12; ++y) {
            int n = 0;
            for (int i = 0; i < l.objects.size(); ++i)
                n += l.objects[i].column >= x && l.objects[i].column < x + 16 &&
                     l.objects[i].row >= y && l.objects[i].row < y + 15;
            if (n > best) {
                best = n;
                bestX = x;
                bestY = y;
            }
        }
    e.levelView().scrollX = bestX;
    e.levelView().scrollY = bestY;
}

static void DrawLevel(benchmark::State& state) {
    auto& e = *bench::DemoSession::get().editor;
    enterBusiestLevel(e);
    scrollToMostCrowdedView(e);
    for (auto _ : state)
        e.redraw();
    state.SetLabel(std::to_string(e.level().objects.size()) + " objects");
    e.exitLevel();
}
BENCHMARK(DrawLevel);

static void EnterLevel(benchmark::State& state) {
    auto& e = *bench::DemoSession::get().editor;
    e.world().pointerSelection.primary = 0;
    for (auto _ : state) {
        // The exit is timed too, as it brings back the map from which the next pass enters.
        e.enterLevel();
        e.exitLevel();
    }
}
BENCHMARK(EnterLevel);

static void ReadChrSheet(benchmark::State& state) {
    const auto& session = bench::DemoSession::get();
    auto file = rom::RomFile::open(session.dir + "/demo.nes", nullptr);
    levelview::ChrSheets sheets;
    for (auto _ : state)
        levelview::readChrSheet(sheets, 1, *file);
}
BENCHMARK(ReadChrSheet);

static void ColorLevel(benchmark::State& state) {
    auto& e = *bench::DemoSession::get().editor;
    e.world().pointerSelection.primary = 0;
    e.enterLevel();
    levelview::LevelGraphics g;
    auto file = rom::RomFile::open(bench::DemoSession::get().dir + "/demo.nes", nullptr);
    levelview::GraphicSetBanks banks;
    levelview::initGraphicSets(banks);
    const auto& lvl = e.level();
    // Both halves are read before the colouring that uses them. The header byte's low five bits
    // choose the pair: 37 % 32 gives entry 5.
    for (int half = 0; half < 2; ++half)
        levelview::readChrSheet(g.chr, banks[lvl.header[7] % 32][half], *file);
    // A copy, so the changes below do not reach the editor's own palettes.
    palette::PaletteSets pal = e.palettes();
    const auto nes = gfx::readNesPalette(resources::makeNesPalettePicture());
    gfx::Surface view(256, 240);
    const bool changing = state.range(0) == 1;
    int flip = 0;
    for (auto _ : state) {
        // Successive passes flip one bit in entries 1, 2, 3, 1 and so on, so each differs from the
        // pass before in a single entry, and entry 0 stays. The fourth pass gives entry 1 its
        // first value again.
        if (changing)
            pal.levelPalettes[levelview::levelPaletteSet(lvl.objectSet)][lvl.header[5] % 8]
                             [1 + flip++ % 3] ^= 0x10;
        levelview::colourLevelSheets(g, lvl, banks, pal, nes, view);
    }
    state.SetLabel(changing ? "changed palette" : "unchanged palette");
    e.exitLevel();
}
BENCHMARK(ColorLevel)->Arg(0)->Arg(1);

static void BuildObjPics(benchmark::State& state) {
    objpics::ObjPicTable table;
    for (auto _ : state)
        objpics::buildObjectPictures(table, static_cast<int>(state.range(0)));
    state.SetLabel("object set " + std::to_string(state.range(0)));
}
BENCHMARK(BuildObjPics)->DenseRange(0, 15);

// The largest view: the whole level, 256 x 27 blocks.
static void DrawLevelLargest(benchmark::State& state) {
    auto& e = *bench::DemoSession::get().editor;
    enterBusiestLevel(e);
    e.setViewSize(level::kLevelColumns, level::kLevelRows);
    for (auto _ : state)
        e.redraw();
    state.SetLabel(std::to_string(e.view().width()) + " x " + std::to_string(e.view().height()));
    e.setViewSize(16, 15);
    e.exitLevel();
}
BENCHMARK(DrawLevelLargest);

// An edit with the overview shown: the game-sized view and the whole level drawn again,
// then scaled to the overview. Against DrawLevelLargest: the overview's part costs no
// more than one redraw of the whole level.
static void OverviewAfterEdit(benchmark::State& state) {
    auto& e = *bench::DemoSession::get().editor;
    enterBusiestLevel(e);
    e.menuCommand("overview");
    auto& object = e.level().objects[0];
    for (auto _ : state) {
        // Flipping the lowest bit moves the object between two neighbouring rows, such as 6, 7, 6,
        // so every pass is a change but the object never drifts away.
        object.row = static_cast<uint8_t>(object.row ^ 1);
        e.redraw();
    }
    e.menuCommand("overview");
    e.exitLevel();
}
BENCHMARK(OverviewAfterEdit);

// The whole level's size in pixels, at 16 to a block: 256 x 16 = 4096 and 27 x 16 = 432.
static void FrameCopy4096x432(benchmark::State& state) {
    bench::copyFrames(state, 4096, 432);
}
BENCHMARK(FrameCopy4096x432);
// Building the object palette of the level of world 1 whose set has the most entries:
// each step changes the size box, which builds every entry's picture again.
static void BuildObjectPalette(benchmark::State& state) {
    auto& e = *bench::DemoSession::get().editor;
    auto& m = e.world();
    e.menuCommand("objpalette"); // checked: shown in the level modes
    size_t best = 0;
    int bestPointer = 0;
    for (int i = 0; i < m.pointers.size(); ++i) {
        m.pointerSelection.primary = i;
        e.enterLevel();
        if (!game::isMapMode(e.mode()) && e.objectPalette() &&
            e.objectPalette()->entries.size() > best) {
            best = e.objectPalette()->entries.size();
            bestPointer = i;
        }
        if (!game::isMapMode(e.mode()))
            e.exitLevel();
    }
    m.pointerSelection.primary = bestPointer;
    e.enterLevel();
    int size = 2;
    // The size alternates 3, 2, 3, so no pass repeats the size of the one before.
    for (auto _ : state)
        e.setPaletteSize(size ^= 1);
    state.SetLabel(std::to_string(best) + " entries, object set " +
                   std::to_string(e.level().objectSet));
    e.exitLevel();
    e.menuCommand("objpalette");
}
BENCHMARK(BuildObjectPalette);
