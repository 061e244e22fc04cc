#pragma once
// What the user is told of how a read or a write of the mouse ended: the
// same words in the window's dialogs and on veltraxctl's stderr.

#include <optional>
#include <string>

#include "app/FlowPages.h"
#include "app/FlowResult.h"
#include "base/TextTable.h"

namespace veltrax {

// Str100 and Str101; when a mouse is plugged in but cannot be used, what
// is wrong and how to mend it (why) follow.
std::string WaitingText(const TextTable& texts, const std::string& why = {});

// Nothing for the outcomes that say nothing (a read, no answer, no marker).
std::optional<Message> ReadMessage(ReadOutcome outcome, const TextTable& texts);
// Nothing for a verified write and for no mouse.
std::optional<Message> WriteMessage(WriteOutcome outcome, const TextTable& texts);

}  // namespace veltrax
