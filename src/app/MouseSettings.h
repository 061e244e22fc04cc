#pragma once
// Settings edited by name, on an image or on the mouse, under the pages'
// rules. On the mouse only what the edits change travels: the parameter
// sections the pages show are read afresh, edited, and only the chunks
// that now differ are written, read back and repaired, all inside one
// transaction. The mouse ends up holding what Apply after a read would
// have written, byte for byte.

#include <optional>
#include <string>
#include <vector>

#include "app/SpanExchanges.h"
#include "base/Error.h"
#include "image/ImageState.h"

namespace veltrax {

// The state the pages would hold after showing image and taking the edits
// in order; its working image is what Apply would write. The first refused
// edit is the error.
Result<ImageState> EditedState(const DeviceImage& image, const std::vector<std::string>& edits);

struct [[nodiscard]] MouseSettingsEdit {
  ReadOutcome read = ReadOutcome::NoAnswer;
  std::optional<std::array<uint8_t, kIdentityLength>> identity;  // when read
  std::optional<Error> refused;                                  // the first refused edit: nothing written
  std::vector<std::string> repaired;                             // the sections that failed their check on the mouse
  DeviceImage before{};                                          // the sections as read (0xFF elsewhere)
  DeviceImage after{};                                           // and as edited
  std::vector<MemorySpan> runs;                                  // what was written
  SpansWrite write;                                              // how; Verified also when nothing had to be written
};

MouseSettingsEdit EditMouseSettings(DeviceLink& link, const AcceptedIdentities& accepted,
                                    const std::vector<std::string>& edits);

}  // namespace veltrax
