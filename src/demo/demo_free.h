#pragma once

#include <vector>

#include "demo/demo_description.h"

namespace smb3::demo {

// The bytes make-demo marks free: in each 8 KB bank that holds a level list of the demo,
// the bytes after its last list, up to the bank's end or the next structure placed,
// so that a list can grow at once. In offset order.
std::vector<PlacedRange> freeAfterLastLists(const DemoDescription& d);

} // namespace smb3::demo
