#include "app/ConnectionWatch.h"

#include <algorithm>

#include "device/ServedModel.h"

namespace veltrax {

ConnectionWatch::ConnectionWatch(DeviceLink& link, Sleeper& sleeper, WatchListener& listener)
    : link_(link), sleeper_(sleeper), listener_(listener) {
  candidates_[0] = {kServedVendorId, kServedProductId};
}

ConnectionWatch::Sample ConnectionWatch::SampleCount() {
  Sample sample{0, 0};
  for (int pass = 0; pass < kSamplePasses; ++pass) {
    const int first = link_.CountHidInterfaces();
    const int second = link_.CountHidInterfaces();
    if (first == second) ++sample.stablePasses;
    sample.count = first;
  }
  return sample;
}

void ConnectionWatch::DevTimerTimer() {
  if (busy_) return;
  busy_ = true;
  const Sample sample = SampleCount();
  TakeLossNoticedByAFlow(sample.count);
  bool searched = false;
  if (sample.count != previousCount_ && sample.stablePasses >= kStablePassesNeeded) {
    if (sample.count < previousCount_) {
      InterfaceRemoved();
    } else {
      searched = InterfaceAdded();
    }
    previousCount_ = sample.count;
  }
  // A mouse whose node does not open does not count, so no change of the
  // count would tell of it: without a mouse, why it cannot be used is
  // looked at on every tick.
  if (!searched && !link_.IsOpen()) {
    link_.CheckOpenProblems(candidates_[0].vendorId, candidates_[0].productId, kRequiredRelease);
  }
  busy_ = false;
}

// A flow that found the mouse gone has dropped it and said so, perhaps
// while the ticks were held back, and the mouse may be back already with
// the count as it was. The watch takes that loss as its own: the count it
// compares with is one below the last, so the mouse's return is a rise
// even when it came back before this tick, and a mouse still away is not
// announced a second time.
void ConnectionWatch::TakeLossNoticedByAFlow(int count) {
  if (!link_.Gone()) {
    lossTaken_ = false;
    return;
  }
  if (lossTaken_) return;
  lossTaken_ = true;
  previousCount_ = std::max(0, std::min(count, previousCount_ - 1));
}

// Another device going away leaves an open mouse alone; only the loss of
// the mouse's own interface counts as losing it. With no mouse open and the
// no-device state already shown there is nothing left to lose.
void ConnectionWatch::InterfaceRemoved() {
  if (link_.IsOpen() && link_.StillPresent()) return;
  if (!link_.IsOpen() && !listener_.ShowsMouseImage()) return;
  listener_.MouseLost();
  link_.DropDevice();
  lossTaken_ = true;
}

// A mouse that is open, still there and shown is kept as it is: another
// device arriving must not reopen it and re-read the pages over unapplied
// edits. One that was opened but never accepted (its identification or
// read failed) is searched for again, as nothing else would unlock the pages.
bool ConnectionWatch::InterfaceAdded() {
  if (link_.IsOpen() && link_.StillPresent() && listener_.ShowsMouseImage()) return false;
  for (const Candidate& candidate : candidates_) {
    if (candidate.vendorId == 0 || candidate.productId == 0) continue;
    for (int i = 0; i < kOpenWaitPauses; ++i) sleeper_.SleepMs(kOpenWaitPauseMs);
    if (link_.OpenDevice(candidate.vendorId, candidate.productId, kRequiredRelease)) {
      link_.SetVendorProduct(candidate.vendorId, candidate.productId);
      listener_.MouseOpened();
      return true;
    }
    listener_.MouseLost();
  }
  return true;
}

}  // namespace veltrax
