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

}  // namespace
}  // namespace veltrax
