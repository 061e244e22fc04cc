#include "app/SimulatedMouseState.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/FileIo.h"
#include "common/TempFolder.h"
#include "device/DeviceLink.h"
#include "device/ServedModel.h"
#include "device/Sleeper.h"

namespace veltrax {
namespace {

namespace fs = std::filesystem;

class StateFileTest : public ::testing::Test {
 protected:
  void SetUp() override { options.initialMemory = SimOptions::FilledMemory(0x5A); }

  // One transaction that writes 0x33 at address 10; whether its end was acknowledged.
  static bool WriteByte(SimulatedMouse& mouse) {
    VirtualClock clock;
    DeviceLink link(mouse, clock);
    EXPECT_TRUE(link.OpenDevice(kServedVendorId, kServedProductId, kRequiredRelease));
    EXPECT_EQ(link.IdentityGate(), GateOutcome::Passed);
    const std::array<uint8_t, 1> byte{0x33};
    EXPECT_TRUE(link.WriteMemory(10, 1, byte).complete());
    return link.CloseTransaction();
  }

  test::TempFolder folder{"veltrax-state"};
  fs::path stateFile = folder / "mouse.bin";
  SimOptions options;
};

TEST_F(StateFileTest, MemoryWrittenInOneRunIsThereInTheNext) {
  {
    auto mouse = SimulatedMouseWithState(options, stateFile);
    ASSERT_TRUE(mouse);
    EXPECT_EQ(mouse.value()->Memory()[0], 0x5A);
    EXPECT_TRUE(WriteByte(*mouse.value()));
    EXPECT_EQ(ReadWholeFile(stateFile).value().at(10), 0x33);  // kept at the end of the transaction
  }
  options.initialMemory = SimOptions::FilledMemory(0);
  auto again = SimulatedMouseWithState(options, stateFile);
  ASSERT_TRUE(again);
  EXPECT_EQ(again.value()->Memory()[10], 0x33);
  EXPECT_EQ(again.value()->Memory()[11], 0x5A);
}

// Two programs simulating one mouse through one file: a transaction starts
// from what the other program kept, not from memory read at the start.
TEST_F(StateFileTest, AMouseSharedThroughItsFileTakesOverWhatAnotherProgramKept) {
  auto window = SimulatedMouseWithState(options, stateFile);
  auto shell = SimulatedMouseWithState(options, stateFile);
  ASSERT_TRUE(window && shell);
  EXPECT_TRUE(WriteByte(*shell.value()));
  EXPECT_EQ(window.value()->Memory()[10], 0x5A) << "taken over only when a transaction begins";
  VirtualClock clock;
  DeviceLink link(*window.value(), clock);
  ASSERT_TRUE(link.OpenDevice(kServedVendorId, kServedProductId, kRequiredRelease));
  ASSERT_EQ(link.IdentityGate(), GateOutcome::Passed);
  EXPECT_EQ(window.value()->Memory()[10], 0x33);
  EXPECT_TRUE(link.CloseTransaction());
}

TEST_F(StateFileTest, StateThatCannotBeKeptIsSaid) {
  // A state file whose folder is a file cannot even be created.
  ASSERT_TRUE(WriteFileAtomically(folder / "plain", std::vector<uint8_t>{1}));
  auto refused = SimulatedMouseWithState(options, folder / "plain" / "mouse.bin");
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().context.find("cannot be kept"), std::string::npos) << refused.error().context;

  // One whose folder goes away: the end of a writing transaction is refused.
  fs::create_directory(folder / "kept");
  auto mouse = SimulatedMouseWithState(options, folder / "kept" / "mouse.bin");
  ASSERT_TRUE(mouse);
  fs::rename(folder / "kept", folder / "moved");
  EXPECT_FALSE(WriteByte(*mouse.value()));
  EXPECT_FALSE(mouse.value()->Save());
}

TEST_F(StateFileTest, StateFileOfAnotherSizeIsRefused) {
  std::ofstream(stateFile) << "short";
  auto mouse = SimulatedMouseWithState(options, stateFile);
  ASSERT_FALSE(mouse);
  EXPECT_EQ(mouse.error().kind, ErrorKind::BadFormat);
  EXPECT_EQ(fs::file_size(stateFile), 5u);  // left as it was
}

}  // namespace
}  // namespace veltrax
