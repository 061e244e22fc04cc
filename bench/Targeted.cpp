#include "Targeted.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "Goal.h"
#include "app/MouseSettings.h"
#include "app/ShownImage.h"
#include "device/ServedModel.h"
#include "image/DefaultImages.h"
#include "sim/SimulatedMouse.h"

namespace {

using namespace veltrax;

constexpr double kMaxSetMs = 400;
constexpr double kMaxSetRatio = 1.05;
constexpr double kMaxShowMs = 300;

// The pause after each request the mouse received: the time the exchanges
// take when every reply is ready at the first poll.
double FloorMs(const SimulatedMouse& mouse) {
  double ms = 0;
  for (const SimExchange& e : mouse.Log()) {
    switch (e.code()) {
      case Command::ReadDataCmd:
        ms += kReadDataTiming.pauseAfterSet;
        break;
      case Command::WriteDataCmd:
        ms += kWriteDataTiming.pauseAfterSet;
        break;
      default:
        ms += kCommandTiming.pauseAfterSet;
        break;
    }
  }
  return ms;
}

template <class F>
double WallMs(F&& work) {
  const auto t0 = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

struct Bench {
  SimulatedMouse mouse{SimFaults{}, DefaultImage(1)};
  RealSleeper sleeper;
  DeviceLink link{mouse, sleeper};
  AcceptedIdentities accepted;

  bool Open() {
    if (link.OpenDevice(kServedVendorId, kServedProductId, kRequiredRelease)) return true;
    std::fprintf(stderr, "veltrax-bench: the simulated mouse does not open\n");
    return false;
  }
};

}  // namespace

// The best of a few runs, each on a fresh mouse: what the exchanges take
// when no other program holds the processor at the wrong moment.
constexpr int kRuns = 5;

struct BestRun {
  double ms = 0;
  double floorMs = 0;
};

// Times work (true when it did what it should) over the runs; nothing, after
// saying what failed, when a run did not.
template <class F>
std::optional<BestRun> BestOfRuns(F&& work, const char* failure) {
  BestRun best;
  for (int run = 0; run < kRuns; ++run) {
    Bench bench;
    if (!bench.Open()) return std::nullopt;
    bench.mouse.ClearLog();
    bool done = false;
    const double ms = WallMs([&] { done = work(bench); });
    if (!done) {
      std::fprintf(stderr, "veltrax-bench: %s\n", failure);
      return std::nullopt;
    }
    if (run == 0 || ms < best.ms) best.ms = ms;
    best.floorMs = FloorMs(bench.mouse);
  }
  return best;
}

int TargetedSet() {
  const auto set = BestOfRuns(
      [](Bench& bench) {
        const MouseSettingsEdit edit = EditMouseSettings(bench.link, bench.accepted, {"dpi.current=2"});
        return edit.write.outcome == WriteOutcome::Verified && !edit.runs.empty();
      },
      "the setting was not written");
  if (!set) return 1;
  const double ratio = set->ms / set->floorMs;
  std::printf("set_ms=%.1f set_floor_ms=%.0f set_ratio=%.4f %s\n", set->ms, set->floorMs, ratio,
              GoalText({{"set_ms", set->ms, kMaxSetMs, true}, {"set_ratio", ratio, kMaxSetRatio}}).c_str());
  return 0;
}

int TargetedShow() {
  const auto show =
      BestOfRuns([](Bench& bench) { return ReadShownImage(bench.link, bench.accepted).outcome == ReadOutcome::Read; },
                 "the settings were not read");
  if (!show) return 1;
  std::printf("show_ms=%.1f show_floor_ms=%.0f %s\n", show->ms, show->floorMs,
              GoalText({{"show_ms", show->ms, kMaxShowMs, true}}).c_str());
  return 0;
}
