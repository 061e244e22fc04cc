#pragma once
// The conversions between DataBuf and the engineer controls, field by field:
// showing an image (DataBufToUI, RefreshUI) and taking the edited controls
// back (UIToDataBuf), plus the AIM key DPI that lives inside the AIM key
// button codes.

#include <array>
#include <span>
#include <string>

#include "image/EngineerControls.h"
#include "image/ImageLayout.h"
#include "image/PageViews.h"

namespace veltrax {

// Six upper-case hexadecimal digits of a button code, in byte order.
std::string CodeText(std::span<const uint8_t, kButtonCodeBytes> code);

// Rebuilds the 18 code texts from ProfileSection, then RefreshUI.
void DataBufToUI(const DataBuf& dataBuf, EngineerControls& controls, PageViews& views);
// Sets every control from DataBuf, then the page views. Never writes DataBuf.
void RefreshUI(const DataBuf& dataBuf, EngineerControls& controls, PageViews& views);

// Writes every edited field of ParameterASection, ParameterBSection and
// FireKeySection from the controls. Bits no control holds are kept; no
// checksum, ProfileSection or pass-through byte is touched.
void UIToDataBuf(const EngineerControls& controls, DataBuf& dataBuf);

// The AIM key buttons are those whose code has type 0x0A, in either profile.
// AIMKeyToDataBuf writes AimDpiIndex into each of them; TLRefreshAIMKey
// selects the cb_AIMKeyValue item of their DPI (the last one wins) and takes
// it as AimDpiIndex. With no AIM key button both leave everything as it is.
void AIMKeyToDataBuf(const EngineerControls& controls, DataBuf& dataBuf);
void TLRefreshAIMKey(const DataBuf& dataBuf, EngineerControls& controls);
bool HasAimKeyButton(const DataBuf& dataBuf);

// The fire key's shots as DataBuf holds them: its repeat count byte + 1,
// whether or not cb_FireCount has an item for them.
int StoredShots(const DataBuf& dataBuf);

// The MCU LED's current mode list from the modes offered: the caption of
// mode n ("Mode n") where cb_Mode n is checked, "------" where it is not,
// seven items whatever is offered (item index = mode - 1); item 0 is
// selected. Run when an image is shown and when the modes offered change.
void TLRefreshMCULEDMode(EngineerControls& controls);

// The level count chosen on cb_CPIStep: rebuilds cb_CurrentCPI as "1" to the
// count with the highest level current, shows the engineer controls of the
// enabled levels only, sets LevelCount, and tells the page views.
void cb_CPIStepChange(EngineerControls& controls, PageViews& views);

// Fields of DataBuf as they are, for a description of an image beside what
// the controls show (veltraxctl show).
using RgbBytes = std::array<uint8_t, 3>;
struct LightingFields {
  uint8_t ledCountCode = 0;  // 13 minus the MCU LED count, when at most 9
  uint8_t modesOffered = 0;  // bit n set: MCU LED mode n (1 to 7) offered
  int currentMode = 0;       // 1 to 7; 0: none
  int speedStep = 0;         // 0 to 7
  int breathingMs = 0;
  std::array<uint8_t, kDpiLevels> levelColorIndexes{};  // the named colour of each level, for the smart LED
  std::array<RgbBytes, kDpiLevels> levelColors{};       // the MCU LED's colour of each level
  std::array<RgbBytes, 2> keyModeColors{};
};
LightingFields LightingFieldsOf(const DataBuf& dataBuf);
// The fire key's shot interval byte, in steps of kIntervalUnitMs.
uint8_t ShotIntervalByte(const DataBuf& dataBuf);
// The identity pair (vendor byte, product byte).
std::array<uint8_t, 2> IdentityOf(const DataBuf& dataBuf);

}  // namespace veltrax
