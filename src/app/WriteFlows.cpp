// Writing the pages, a default image or the built-in defaults to the mouse,
// with read-back verification.

#include <vector>

#include "app/FlowMessages.h"
#include "app/ImageFlows.h"
#include "image/DefaultImages.h"
#include "image/FieldConversions.h"
#include "image/SectionChecks.h"

namespace veltrax {

bool ImageFlows::DownloadParameter() {
  return Begin([this] { return DownloadJob(); });
}

bool ImageFlows::DefaultParameter(int n) {
  return Begin([this, n] { return DefaultJob(n); });
}

bool ImageFlows::TLDefaultParameter() {
  return Begin([this] { return TLDefaultJob(); });
}

ImageFlows::Next ImageFlows::WriteJob(bool unlock, DeviceFlow cause) {
  if (backups_ == nullptr || mouseImage_) return BackedUpWriteJob(unlock, cause);
  auto held = std::make_shared<IdentifyRead>();
  return MakeDeviceJob([held, accepted = accepted_](DeviceWork& work) { *held = IdentifyAndRead(work.link, accepted); },
                       [this, held, unlock, cause]() -> Next {
                         if (held->outcome == ReadOutcome::Read) mouseImage_ = held->image.image;
                         return BackedUpWriteJob(unlock, cause);
                       });
}

ImageFlows::Next ImageFlows::BackedUpWriteJob(bool unlock, DeviceFlow cause) {
  if (backups_ != nullptr) {
    const Status kept =
        mouseImage_ ? backups_->Keep(*mouseImage_, cause) : Status(Error{ErrorKind::DeviceRejected, kHeldUnreadText});
    if (!kept) {
      result_.write = WriteOutcome::NotBackedUp;
      if (unlock) UnlockPages();
      dialogs_.ShowMessage(NotBackedUpMessage(kept.error().context));
      return nullptr;
    }
  }
  auto outcome = std::make_shared<WriteOutcome>(WriteOutcome::GateFailed);
  return MakeDeviceJob(
      [outcome, image = state_.workingImage](DeviceWork& work) { *outcome = GateAndWrite(work.link, image); },
      [this, outcome, unlock, pages = PagesImage(state_)]() -> Next {
        result_.write = *outcome;
        if (*outcome == WriteOutcome::Verified) {
          mouseImage_ = state_.workingImage;
          mouseHolds_ = pages;
        } else if (*outcome != WriteOutcome::GateFailed && *outcome != WriteOutcome::WriteRefused) {
          mouseImage_.reset();  // some of it may have been written
        }
        if (unlock) UnlockPages();
        ReportWrite(*outcome);
        return nullptr;
      });
}

void ImageFlows::ReportWrite(WriteOutcome outcome) {
  if (outcome == WriteOutcome::Unplugged) {
    DeviceLost();
    return;
  }
  if (auto message = WriteMessage(outcome, texts_)) dialogs_.ShowMessage(*message);
}

ImageFlows::Next ImageFlows::DownloadJob(DeviceFlow cause) {
  pages_.HideMenus();
  LockPages();
  pages_.Contribute(state_);
  PagesToWorkingImage(state_);
  return WriteJob(true, cause);
}

// The image written is default image n as loaded: the checks repair only
// DataBuf.
ImageFlows::Next ImageFlows::DefaultJob(int n) {
  pages_.HideMenus();
  LockPages();
  state_.workingImage = DefaultImage(n);
  ShowWorkingImage(PagesChange::Restored);
  return WriteJob(true, n == 1 ? DeviceFlow::Restore1 : n == 2 ? DeviceFlow::Restore2 : DeviceFlow::Restore3);
}

// The gap bytes of the working image are written as they were; the pages
// are not locked.
ImageFlows::Next ImageFlows::TLDefaultJob() {
  pages_.HideMenus();
  for (std::string& text : state_.controls.codeTexts) text.clear();
  for (const Section& s : kParameterSections) {
    const std::vector<uint8_t> defaults = BuiltInDefaults(s);
    std::copy(defaults.begin(), defaults.end(), state_.dataBuf.Bytes(s).begin());
  }
  for (const Section& s : {kParameterASection, kProfileSection, kFireKeySection}) {
    StoreChecksum(state_.dataBuf.Bytes(s));
  }
  for (const Section& s : kParameterSections) CopySectionToImage(state_.dataBuf, s, state_.workingImage);
  state_.macroBuffer.fill(0x00);
  CopyMacroBufferToImage(state_.macroBuffer, state_.workingImage);
  DataBufToUI(state_.dataBuf, state_.controls, pages_);
  pages_.Receive(state_, PagesChange::Restored);
  return WriteJob(false, DeviceFlow::RestoreBuiltIn);
}

}  // namespace veltrax
