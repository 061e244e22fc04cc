// Two programs on one mouse take turns: the mouse has one reply buffer, so
// the second waits for the first's transaction, saying for whom, and gives
// up after a while with that reason.

#include <fcntl.h>
#include <sys/file.h>

#include "RigFixture.h"
#include "base/FileDescriptor.h"

namespace veltrax::rig {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const fs::path& file) {
  const std::string text = ReadText(file);
  return std::vector<uint8_t>(text.begin(), text.end());
}

class TakingTurnsRigTest : public RigTest {
 protected:
  void SetUp() override {
    RigTest::SetUp();
    if (IsSkipped()) return;
    mouse = PlugMouse();
    mouse->SetMemory(PatternMemory(11));
  }
  std::vector<uint8_t> Memory() const {
    const MouseModel::Memory m = mouse->memory();
    return std::vector<uint8_t>(m.begin(), m.end());
  }
  std::shared_ptr<MouseModel> mouse;
};

TEST_F(TakingTurnsRigTest, ASecondReadWaitsForTheFirstAndBothAreWhole) {
  auto first = StartCtl({"read", Scratch("first.bin").string()});
  ASSERT_TRUE(Eventually([&] { return Kernel().FeatureRequests() > 20; }));
  auto second = StartCtl({"read", Scratch("second.bin").string()});
  const ProgramResult firstRun = first->Wait();
  const ProgramResult secondRun = second->Wait();
  EXPECT_EQ(firstRun.status, 0) << firstRun.err;
  EXPECT_EQ(secondRun.status, 0) << secondRun.err;
  EXPECT_EQ(Bytes(Scratch("first.bin")), Memory());
  EXPECT_EQ(Bytes(Scratch("second.bin")), Memory());
  EXPECT_EQ(secondRun.err, "veltraxctl: the mouse is in use by veltraxctl (pid " + std::to_string(first->Pid()) +
                               "); waiting for it\n");
}

TEST_F(TakingTurnsRigTest, AMouseHeldTooLongIsGivenUpWithTheReason) {
  const fs::path lockFile =
      Scratch("run") / ("veltrax-dev-hidraw" + Kernel().ConfigurationNode(0).substr(11) + ".lock");
  FileDescriptor held(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  ASSERT_TRUE(held.valid());
  ASSERT_EQ(::flock(held.get(), LOCK_EX), 0);
  const std::string holder = "veltrax 4242\n";
  ASSERT_EQ(::write(held.get(), holder.data(), holder.size()), static_cast<ssize_t>(holder.size()));
  const ProgramResult run = Ctl({"read", Scratch("image.bin").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "veltraxctl: the mouse is in use by veltrax (pid 4242); waiting for it\n"
            "veltraxctl: gave up after 10 s: the mouse is still in use by veltrax (pid 4242)\n");
  EXPECT_FALSE(fs::exists(Scratch("image.bin")));
  EXPECT_TRUE(mouse->Requests().empty()) << "nothing was sent to a mouse another program held";
}

}  // namespace
}  // namespace veltrax::rig
