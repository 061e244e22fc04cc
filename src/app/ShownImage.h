#pragma once
// What the settings of the mouse show, read alone: the parameter sections
// and, for each base macro slot a button holds, that slot's name.

#include <vector>

#include "app/SpanExchanges.h"

namespace veltrax {

// The base macro slots (1..7) the buttons of both key profiles hold, each
// once, in slot order; the image's ProfileSection as the pages show it (its
// built-in defaults when it fails its check).
std::vector<int> BoundMacroSlots(const DeviceImage& image);

// Reads those parts in one transaction, checked and ended as ReadDevInfo
// does; every other byte of the image is 0xFF.
SpansRead ReadShownImage(DeviceLink& link, const AcceptedIdentities& accepted);

}  // namespace veltrax
