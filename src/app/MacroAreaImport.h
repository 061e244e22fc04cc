#pragma once
// The engineer page's import of a macro area file: the seven base macro
// slots written to the mouse's memory at 0x100 through the identity gate,
// and read back before they count as written.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "app/MouseExchanges.h"
#include "base/Error.h"
#include "device/DeviceLink.h"
#include "image/ImageLayout.h"
#include "macro/BaseMacroTable.h"

namespace veltrax {

static_assert(kMacroAreaBytes == kMacroAreaSize, "the base macro slots fill the macro area");

enum class [[nodiscard]] AreaImportOutcome{
    NoAnswer,     // the transaction could not be opened or the reply had no marker
    Rejected,     // not the served model: nothing written
    Refused,      // the mouse refused the write or some chunks of it
    Differs,      // written, but the mouse reads back other bytes, or not all of them
    EndRefused,   // read back as written, but the mouse did not acknowledge the end of the transaction
    Unplugged,    // the mouse went away during the exchange
    NotBackedUp,  // what the mouse held could not be read or kept first: nothing written
    Written,
};

// Btn_ImportBaseMacroClick's exchange with the open mouse.
AreaImportOutcome WriteMacroArea(DeviceLink& link, std::span<const uint8_t, kMacroAreaBytes> area);

// How the window's import keeps what the mouse held before it writes: the
// identities its read accepts, and where the image read goes (an error
// stops the import).
struct AreaImportBackup {
  AcceptedIdentities accepted;
  std::function<Status(const DeviceImage& held)> keep;
};

// WriteMacroArea after a backup: the mouse's whole configuration is read
// and kept first. When either fails nothing is written: NotBackedUp, with
// why set to the reason.
AreaImportOutcome BackUpAndWriteMacroArea(DeviceLink& link, const AreaImportBackup& backup,
                                          std::span<const uint8_t, kMacroAreaBytes> area, std::string& why);

}  // namespace veltrax
