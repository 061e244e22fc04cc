#include "Targeted.h"

#include <chrono>
#include <cstdio>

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

int TargetedSet() {
  double best = 0;
  double floor = 0;
  for (int run = 0; run < kRuns; ++run) {
    Bench bench;
    if (!bench.Open()) return 1;
    bench.mouse.ClearLog();
    bool done = false;
    const double ms = WallMs([&] {
      const MouseSettingsEdit set = EditMouseSettings(bench.link, bench.accepted, {"dpi.current=2"});
      done = set.write.outcome == WriteOutcome::Verified && !set.runs.empty();
    });
    if (!done) {
      std::fprintf(stderr, "veltrax-bench: the setting was not written\n");
      return 1;
    }
    if (run == 0 || ms < best) best = ms;
    floor = FloorMs(bench.mouse);
  }
  const double ratio = best / floor;
  std::printf("set_ms=%.1f set_floor_ms=%.0f set_ratio=%.4f %s\n", best, floor, ratio,
              GoalText({{"set_ms", best, kMaxSetMs, true}, {"set_ratio", ratio, kMaxSetRatio}}).c_str());
  return 0;
}

int TargetedShow() {
  double best = 0;
  double floor = 0;
  for (int run = 0; run < kRuns; ++run) {
    Bench bench;
    if (!bench.Open()) return 1;
    bench.mouse.ClearLog();
    bool done = false;
    const double ms = WallMs([&] { done = ReadShownImage(bench.link, bench.accepted).outcome == ReadOutcome::Read; });
    if (!done) {
      std::fprintf(stderr, "veltrax-bench: the settings were not read\n");
      return 1;
    }
    if (run == 0 || ms < best) best = ms;
    floor = FloorMs(bench.mouse);
  }
  std::printf("show_ms=%.1f show_floor_ms=%.0f %s\n", best, floor,
              GoalText({{"show_ms", best, kMaxShowMs, true}}).c_str());
  return 0;
}
