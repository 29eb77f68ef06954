#pragma once

#include <type_traits>
#include <vector>

#include "game/record_selection.h"

namespace smb3::shell {

// Copies of the selected records of one list, in list order.
template <class List> auto selectedRecords(const List& list, const game::RecordSelection& sel) {
    std::vector<std::remove_cvref_t<decltype(list[0])>> out;
    for (int i : sel.indices(list.size()))
        out.push_back(list[i]);
    return out;
}

} // namespace smb3::shell
