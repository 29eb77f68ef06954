#pragma once

#include <future>
#include <memory>
#include <vector>

#include "gfx/master_palette.h"
#include "gfx/slot_pictures.h"
#include "gfx/surface.h"
#include "objpics/obj_pic_writes.h"
#include "shell/tables.h"

namespace smb3::shell {

// Everything start-up makes without reading the image: the catalogues and tables,
// the carried pictures as slots, the master palette. The same for every run, so that
// it can be made on a thread of its own while the splash window comes up, or once for
// many editors of one process.
struct StartupTables {
    Tables tables;
    gfx::SlotPicture mapGrey, sprGrey, frameGrey, fontGrey;
    gfx::Surface spriteGrey;
    gfx::NesColours nesColours{};
};

struct ConstantTables : StartupTables {
    // The object pictures of each object set as the cells their build writes, for a
    // process whose many editors enter many levels; empty unless asked for.
    std::vector<objpics::ObjPicWrites> pictureWrites;
};

ConstantTables buildConstantTables(bool withPictureWrites = false);

// The constant tables an editor takes at start-up: given ready made, or being made on
// another thread from the moment they are asked for.
class PendingTables {
public:
    PendingTables() = default;
    explicit PendingTables(std::shared_ptr<const ConstantTables> given)
        : m_given(std::move(given)) {}

    // Starts making them unless they were given; returns at once.
    void start();
    // The tables, waiting for them if they are still being made.
    const ConstantTables& get();
    // What start-up moves into the editor part by part: the tables made for this editor,
    // or a copy of the given ones without their object pictures.
    StartupTables& forStartup();

private:
    std::shared_ptr<const ConstantTables> m_given;
    std::unique_ptr<ConstantTables> m_own;
    std::unique_ptr<StartupTables> m_givenCopy;
    std::future<ConstantTables> m_making;
};

} // namespace smb3::shell
