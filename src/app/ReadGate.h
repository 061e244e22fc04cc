#pragma once
// The start every read of the mouse shares: the identity gate, and the ways
// it ends a read before any memory is read.

#include <optional>

#include "app/FlowResult.h"
#include "device/DeviceLink.h"

namespace veltrax {

// A mouse the system no longer has is let go of; true when it was.
bool DropWhenGone(DeviceLink& link);

// Opens a read's transaction through the identity gate. Nothing when the
// mouse passed and its transaction is open; otherwise how the read ends,
// with any transaction the gate opened already closed.
std::optional<ReadOutcome> OpenReadGate(DeviceLink& link);

}  // namespace veltrax
