// Identifying the mouse, reading its image, and the connection watch's tick.

#include <algorithm>

#include "app/FlowMessages.h"
#include "app/ImageFlows.h"
#include "device/OpenProblems.h"
#include "image/FieldConversions.h"
#include "image/SectionChecks.h"

namespace veltrax {

bool ImageFlows::ReadDevInfo() {
  return Begin([this] { return ReadDevInfoJob(); });
}

bool ImageFlows::Btn_Read() {
  return Begin([this] { return BtnReadJob(); });
}

ImageFlows::Next ImageFlows::ReadDevInfoJob() {
  auto found = std::make_shared<IdentifyRead>();
  return MakeDeviceJob(
      [found, accepted = accepted_](DeviceWork& work) { *found = IdentifyAndRead(work.link, accepted); },
      [this, found]() -> Next {
        ShowIdentifyRead(*found);
        return nullptr;
      });
}

ImageFlows::Next ImageFlows::BtnReadJob() {
  auto read = std::make_shared<ImageRead>();
  return MakeDeviceJob([read](DeviceWork& work) { *read = ReadImageAndEnd(work.link); },
                       [this, read]() -> Next {
                         result_.read = read->read        ? ReadOutcome::Read
                                        : read->unplugged ? ReadOutcome::Unplugged
                                                          : ReadOutcome::ReadFailed;
                         ShowImageRead(*read);
                         return nullptr;
                       });
}

void ImageFlows::ShowIdentifyRead(const IdentifyRead& found) {
  result_.read = found.outcome;
  if (found.identity) {
    state_.controls.edt_VendorID_Rd.text = std::to_string((*found.identity)[0]);
    state_.controls.edt_ProductID_Rd.text = std::to_string((*found.identity)[1]);
    pages_.Receive(state_, PagesChange::Identity);
  }
  switch (found.outcome) {
    case ReadOutcome::Read:
      ShowImageRead(found.image);
      break;
    case ReadOutcome::Unplugged:
      DeviceLost();
      break;
    default:
      if (auto message = ReadMessage(found.outcome, texts_)) dialogs_.ShowMessage(*message);
      break;
  }
}

// A read that failed changes nothing that is shown or kept: the pages, the
// working image and DataBuf stay, and locked pages stay locked; unless the
// mouse went away, which leads to the no-device state.
void ImageFlows::ShowImageRead(const ImageRead& read) {
  if (read.unplugged) {
    DeviceLost();
    return;
  }
  if (!read.read) {
    Say("Str109");
    return;
  }
  state_.workingImage = read.image;
  mouseImage_ = read.image;
  ImageToDataBuf(state_);
  DataBufToUI(state_.dataBuf, state_.controls, pages_);
  DeviceReady();
}

// While another program holds the mouse, the tick is skipped; a search
// whose identification found the mouse taken is made again on the next.
bool ImageFlows::DevTimerTimer(ConnectionWatch& watch) {
  if (runner_.Busy()) return false;
  tickShowsImage_ = !state_.noDevice;
  auto found = std::make_shared<IdentifyRead>();
  auto why = std::make_shared<std::string>();
  auto skipped = std::make_shared<bool>(false);
  Next tick = MakeDeviceJob(
      [this, &watch, found, why, skipped, accepted = accepted_](DeviceWork& work) {
        watchEvents_.clear();
        *skipped = !work.link.Holder().empty();
        if (*skipped) return;
        watch.DevTimerTimer();
        if (!watchEvents_.empty() && watchEvents_.back() == WatchEvent::Opened) {
          *found = IdentifyAndRead(work.link, accepted);
          if (!work.link.TakenBy().empty()) {
            watchEvents_.clear();
            watch.SearchAgain();
            *skipped = true;
          }
        }
        *why = DescribeOpenProblems(work.link.OpenProblems());
      },
      [this, found, why, skipped]() -> Next {
        if (!*skipped) ShowWatchEvents(watchEvents_, *found, *why);
        return nullptr;
      },
      WatchDuringJob::Running);
  return Begin([&tick] { return std::move(tick); });
}

// A mouse that is plugged in but cannot be used is said at once, and again
// whenever the reason changes; a loss says it with the loss.
void ImageFlows::ShowWatchEvents(const std::vector<WatchEvent>& events, const IdentifyRead& found,
                                 const std::string& why) {
  const bool saidBefore = why == openProblems_;
  openProblems_ = why;
  for (WatchEvent event : events) {
    if (event == WatchEvent::Lost) {
      DeviceLost(why);
    } else {
      ShowIdentifyRead(found);
    }
  }
  const bool lost = std::find(events.begin(), events.end(), WatchEvent::Lost) != events.end();
  if (!lost && !saidBefore && !why.empty())
    dialogs_.ShowMessage({"Str100", WaitingText(texts_, why), MessageStyle::Dialog});
}

}  // namespace veltrax
