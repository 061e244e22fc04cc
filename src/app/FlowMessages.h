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

// Why a wholesale write found no backup of what the mouse held, and what
// the user is told when it therefore wrote nothing.
inline constexpr const char* kHeldUnreadText = "The mouse's configuration could not be read for its backup.";
Message NotBackedUpMessage(const std::string& why);

// Nothing for the outcomes that say nothing (a read, no answer, no marker).
std::optional<Message> ReadMessage(ReadOutcome outcome, const TextTable& texts);
// Nothing for a verified write, for no mouse and for a write stopped for
// want of a backup (its flow says why).
std::optional<Message> WriteMessage(WriteOutcome outcome, const TextTable& texts);

}  // namespace veltrax
