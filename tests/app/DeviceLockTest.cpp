#include "app/DeviceLock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <chrono>

#include "common/TempFolder.h"
#include "device/DeviceLink.h"
#include "sim/SimulatedMouse.h"

namespace veltrax {
namespace {

using namespace std::chrono_literals;

class DeviceLockTest : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1); }
  test::TempFolder folder{"veltrax-lock"};
};

TEST_F(DeviceLockTest, EachNodeHasItsLockFileInTheRuntimeFolder) {
  EXPECT_EQ(DeviceLock::LockFile("/dev/hidraw3"), folder.path() / "veltrax-dev-hidraw3.lock");
  EXPECT_EQ(DeviceLock::ForMouse("p", 0ms, {}, true, ""), nullptr) << "a simulated mouse of its own needs none";
}

// Two programs are two locks here: flock tells open files apart, not processes.
TEST_F(DeviceLockTest, ASecondProgramIsToldWhoHoldsTheMouseAndWaitsOnlySoLong) {
  DeviceLock first("veltrax", 0ms);
  std::vector<std::string> told;
  DeviceLock second("veltraxctl", 120ms, [&](const std::string& holder) { told.push_back(holder); });
  ASSERT_EQ(first.Take("/dev/hidraw1"), "");
  const std::string mine = "veltrax (pid " + std::to_string(::getpid()) + ")";
  EXPECT_EQ(second.Holder("/dev/hidraw1"), mine);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(second.Take("/dev/hidraw1"), mine);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 120ms);
  EXPECT_EQ(told, std::vector<std::string>{mine}) << "said once";
  EXPECT_EQ(second.Take("/dev/hidraw2"), "") << "another mouse is free";
  first.Release();
  EXPECT_EQ(second.Holder("/dev/hidraw1"), "");
  EXPECT_EQ(second.Take("/dev/hidraw1"), "");
}

TEST_F(DeviceLockTest, TheLinkHoldsTheLockFromTheBeginningOfATransactionToItsEnd) {
  SimulatedMouse mouse;
  VirtualClock sleeper;
  DeviceLink link(mouse, sleeper);
  DeviceLock mine("veltrax", 0ms);
  DeviceLock other("veltraxctl", 0ms);
  link.SetTransactionLock(&mine);
  ASSERT_TRUE(link.OpenDevice(0x04D9, 0xFC55, kRequiredRelease));
  ASSERT_EQ(link.IdentityGate(), GateOutcome::Passed);
  EXPECT_NE(other.Holder(link.DevicePath()), "");
  EXPECT_TRUE(link.CloseTransaction());
  EXPECT_EQ(other.Holder(link.DevicePath()), "");
  ASSERT_EQ(other.Take(link.DevicePath()), "");
  EXPECT_EQ(link.IdentityGate(), GateOutcome::BeginFailed);
  EXPECT_EQ(link.TakenBy(), "veltraxctl (pid " + std::to_string(::getpid()) + ")");
  EXPECT_EQ(mouse.Log().size(), 4U) << "nothing was sent for the refused transaction";
}

// The simulated mouse shared through a state file takes over what another
// program's transaction left there before its own next transaction.
TEST_F(DeviceLockTest, ASharedSimulatedMouseReadsWhatAnotherProgramWrote) {
  SimOptions options;
  options.stateFile = folder.path() / "mouse.bin";
  auto window = SimulatedMouse::Create(options);
  auto shell = SimulatedMouse::Create(options);
  ASSERT_TRUE(window && shell);
  VirtualClock sleeper;
  DeviceLink windowLink(*window.value(), sleeper), shellLink(*shell.value(), sleeper);
  ASSERT_TRUE(windowLink.OpenDevice(0x04D9, 0xFC55, kRequiredRelease));
  ASSERT_TRUE(shellLink.OpenDevice(0x04D9, 0xFC55, kRequiredRelease));
  const std::array<uint8_t, 1> shots{5};
  ASSERT_EQ(shellLink.IdentityGate(), GateOutcome::Passed);
  ASSERT_TRUE(shellLink.WriteMemory(0x0F0, 1, shots).complete());
  ASSERT_TRUE(shellLink.CloseTransaction());
  std::array<uint8_t, 1> read{};
  ASSERT_EQ(windowLink.IdentityGate(), GateOutcome::Passed);
  ASSERT_TRUE(windowLink.ReadMemoryQuiet(0x0F0, 1, read, 0).complete());
  EXPECT_EQ(read[0], 5);
}

}  // namespace
}  // namespace veltrax
