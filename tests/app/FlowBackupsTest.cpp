#include "app/FlowBackups.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "FlowFixture.h"
#include "base/FileIo.h"
#include "common/TempFolder.h"
#include "image/SectionChecks.h"

namespace veltrax {
namespace {

// The window's flows with their backups in a folder of the test's.
class FlowBackupsTest : public FlowTest {
 protected:
  FlowBackupsTest() { flows.SetBackups(&backups); }

  // The mouse holds an image of its own, which the window has read.
  void ReadyWithOwnImage() {
    held = DefaultImage(1);
    held[0x600] = 0x42;
    held[0x008] = 0x02;
    StoreChecksum(std::span(held).subspan(0, 48));
    mouse.Memory() = held;
    Ready();
  }

  size_t Count(Command code) const {
    const auto log = mouse.CommandLog();
    return static_cast<size_t>(std::count(log.begin(), log.end(), code));
  }

  test::TempFolder folder{"veltrax-flow-backups"};
  FlowBackups backups{BackupStore(folder / "backups")};
  DeviceImage held{};
};

struct WholesaleCase {
  DeviceFlow flow;
  const char* cause;
};

class WholesaleWriteTest : public FlowBackupsTest, public ::testing::WithParamInterface<WholesaleCase> {};

// Every write that replaces the mouse's configuration keeps what it held
// first, without an exchange more; loading the backup brings it back.
TEST_P(WholesaleWriteTest, KeepsWhatTheMouseHeldAndLoadingItRestoresIt) {
  ReadyWithOwnImage();
  host.openFile = folder / "p.bin";
  ASSERT_TRUE(WriteFileAtomically(folder / "p.bin", DefaultImage(2)));
  flows.State().controls.cb_CurrentCPI.itemIndex = 2;  // an edit on the pages, for Apply and Confirm
  ASSERT_EQ(Ran(flows.Start(GetParam().flow)).write, WriteOutcome::Verified);
  EXPECT_NE(mouse.Memory(), held);
  EXPECT_EQ(Count(Command::ReadAddressCmd), 1u) << "only the write's read-back: " << Sequence();
  const auto list = backups.Store().List();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].cause, GetParam().cause);
  EXPECT_EQ(ReadWholeFile(list[0].file).value(), std::vector<uint8_t>(held.begin(), held.end()));

  host.openFile = list[0].file;
  ASSERT_EQ(Ran(flows.Start(DeviceFlow::LoadProfile)).write, WriteOutcome::Verified);
  EXPECT_EQ(mouse.Memory(), held);
}

INSTANTIATE_TEST_SUITE_P(Flows, WholesaleWriteTest,
                         ::testing::Values(WholesaleCase{DeviceFlow::Apply, "apply"},
                                           WholesaleCase{DeviceFlow::Confirm, "confirm"},
                                           WholesaleCase{DeviceFlow::Restore1, "reset1"},
                                           WholesaleCase{DeviceFlow::Restore2, "reset2"},
                                           WholesaleCase{DeviceFlow::Restore3, "reset3"},
                                           WholesaleCase{DeviceFlow::RestoreBuiltIn, "defaults"},
                                           WholesaleCase{DeviceFlow::LoadProfile, "load"}),
                         [](const auto& info) { return std::string(info.param.cause); });

// After a write that went wrong the window no longer knows what the mouse
// holds: the next write reads it first.
TEST_F(FlowBackupsTest, AnUnknownImageIsReadBeforeTheWrite) {
  ReadyWithOwnImage();
  mouse.Faults().stuckAddress = 0x700;
  ASSERT_EQ(Ran(flows.Start(DeviceFlow::Apply)).write, WriteOutcome::Unverified);
  mouse.Faults().stuckAddress.reset();
  const DeviceImage afterFailure = mouse.Memory();
  mouse.ClearLog();
  ASSERT_EQ(Ran(flows.Start(DeviceFlow::Restore1)).write, WriteOutcome::Verified);
  EXPECT_EQ(Sequence().rfind("1 3 4(54,2) 5 4(0,2048) 5x342 8 2 1 3 ", 0), 0u) << Sequence();
  const auto list = backups.Store().List();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(ReadWholeFile(list[0].file).value(), std::vector<uint8_t>(afterFailure.begin(), afterFailure.end()));
}

// A macro area import that the mouse did not take whole may have changed
// some of it: the next write reads the mouse first, so its backup holds
// what the mouse held then.
TEST_F(FlowBackupsTest, AnImportThatFailedLeavesTheImageUnknown) {
  ReadyWithOwnImage();
  mouse.Memory()[kMacroAreaAddress] ^= 0xFF;  // the part of the area that was written
  flows.MacroAreaWriteEnded(false);
  const DeviceImage afterFailure = mouse.Memory();
  ASSERT_EQ(Ran(flows.Start(DeviceFlow::Restore1)).write, WriteOutcome::Verified);
  const auto list = backups.Store().List();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(ReadWholeFile(list[0].file).value(), std::vector<uint8_t>(afterFailure.begin(), afterFailure.end()));
}

TEST_F(FlowBackupsTest, NoBackupNoWrite) {
  ReadyWithOwnImage();
  ASSERT_TRUE(WriteFileAtomically(folder / "in-the-way", std::vector<uint8_t>{1}));
  FlowBackups blocked{BackupStore(folder / "in-the-way" / "backups")};
  flows.SetBackups(&blocked);
  EXPECT_EQ(Ran(flows.Start(DeviceFlow::Restore1)).write, WriteOutcome::NotBackedUp);
  EXPECT_EQ(mouse.Memory(), held);
  EXPECT_EQ(Count(Command::WriteAddressCmd), 0u);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("could not be backed up"), std::string::npos) << host.messages[0].text;
  EXPECT_FALSE(flows.PagesLocked());
}

}  // namespace
}  // namespace veltrax
