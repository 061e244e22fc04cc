// Which interface veltraxctl takes, and what it says when it can take none:
// other releases and report lengths, other devices, permission and busy
// nodes, and a mouse that goes away in the middle of a transfer.

#include <cerrno>

#include "RigFixture.h"

namespace veltrax::rig {
namespace {

namespace fs = std::filesystem;

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

class DiscoveryRigTest : public RigTest {
 protected:
  void SetUp() override {
    RigTest::SetUp();
    if (IsSkipped()) return;
    Kernel().Plug(OtherKeyboard());
  }
};

TEST_F(DiscoveryRigTest, TheConfigurationInterfaceOfTwoIsTaken) {
  auto mouse = PlugMouse(VeltraxMouseTwoInterfaces());
  const std::string node = Kernel().ConfigurationNode(1);
  EXPECT_EQ(node, Kernel().Nodes(1).at(1));
  const ProgramResult run = Ctl({"info"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Ctl({"list"}).out.substr(0, node.size() + 2), node + "  ");
  EXPECT_EQ(mouse->Commands(), (std::vector<int>{1, 3, 4, 5, 8, 2}));
}

TEST_F(DiscoveryRigTest, WithoutTheMouseItSaysNoneWasFound) {
  const ProgramResult run = Ctl({"info"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "veltraxctl: No VELTRAX mouse found (USB id 04d9:fc55). Plug it in, or try --simulate.\n");
}

TEST_F(DiscoveryRigTest, AnotherReleaseIsNamedWithItsNode) {
  DeviceShape shape = VeltraxMouse();
  shape.release = 0x0105;
  auto mouse = PlugMouse(shape);
  const ProgramResult run = Ctl({"list"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "veltraxctl: A VELTRAX mouse of release 0x0105 was found at " + Kernel().Nodes(1).at(0) +
                         "; this program serves release 0x0104 only.\n");
}

TEST_F(DiscoveryRigTest, AnotherReportLengthIsFoundButNotUsed) {
  auto mouse = PlugMouse(VeltraxMouseLongReports());
  const ProgramResult run = Ctl({"info"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "veltraxctl: A VELTRAX mouse was found at " + Kernel().Nodes(1).at(0) +
                         ", but its interface's feature reports are 16 bytes, not 8; this program cannot use it.\n");
  EXPECT_TRUE(mouse->Requests().empty());
}

TEST_F(DiscoveryRigTest, ANodeClosedToTheUserIsNamedOnceWithTheRule) {
  DeviceShape shape = VeltraxMouse();
  shape.nodeMode = 0600;
  auto mouse = PlugMouse(shape);
  const std::string node = Kernel().Nodes(1).at(0);
  const ProgramResult run = Ctl({"info"}, /*unprivileged=*/true);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Occurrences(run.err, node), 1) << run.err;
  EXPECT_NE(run.err.find("(" + node + ": permission denied)"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("udevadm trigger"), std::string::npos) << run.err;
}

TEST_F(DiscoveryRigTest, ABusyNodeKeepsTheSystemsReason) {
  int device = 0;
  auto mouse = PlugMouse(VeltraxMouse(), &device);
  Kernel().RefuseOpens(device, EBUSY);
  const std::string node = Kernel().Nodes(device).at(0);
  const ProgramResult run = Ctl({"info"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Occurrences(run.err, node), 1) << run.err;
  EXPECT_NE(run.err.find(node + " cannot be opened: Device or resource busy."), std::string::npos) << run.err;
  EXPECT_EQ(Occurrences(run.err, "Another program may be holding it"), 1) << run.err;
}

TEST_F(DiscoveryRigTest, AReplugGivesANewHidDeviceThatIsFoundAgain) {
  int device = 0;
  auto mouse = PlugMouse(VeltraxMouse(), &device);
  Kernel().Unplug(device);
  EXPECT_EQ(Ctl({"list"}).status, 1);
  Kernel().Replug(device);
  const ProgramResult run = Ctl({"info"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::exists("/sys/class/hidraw/hidraw1/device/uevent"));
  EXPECT_NE(fs::read_symlink("/sys/class/hidraw/hidraw1").string().find("0003:04D9:FC55.0003"), std::string::npos);
}

struct UnplugCase {
  const char* command;
  const char* message;
  friend void PrintTo(const UnplugCase& c, std::ostream* out) { *out << c.command; }
};

class UnplugRigTest : public DiscoveryRigTest, public ::testing::WithParamInterface<UnplugCase> {};

TEST_P(UnplugRigTest, AnUnpluggedTransferEndsAtOnceAndWritesNoFile) {
  int device = 0;
  auto mouse = PlugMouse(VeltraxMouse(), &device);
  const fs::path file = Scratch("image.bin");
  const fs::path profile = Scratch("profile.bin");
  {
    std::ofstream out(profile, std::ios::binary);
    const MouseModel::Memory memory = FactoryMemory();
    out.write(reinterpret_cast<const char*>(memory.data()), memory.size());
  }
  Kernel().AtRequest(100, [this, device] { Kernel().Unplug(device); });
  const std::string command = GetParam().command;
  const auto start = std::chrono::steady_clock::now();
  // The write's own transfer: a backup's read first would meet the unplug.
  const ProgramResult run =
      command == "read" ? Ctl({command, file.string()}) : Ctl({command, "--no-backup", profile.string()});
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(file));
  // A full transfer takes seconds; an unplugged one ends within the exchange it was in.
  EXPECT_LT(took, std::chrono::seconds(2)) << "the program went on after the mouse was gone";
}

INSTANTIATE_TEST_SUITE_P(Transfers, UnplugRigTest,
                         ::testing::Values(UnplugCase{"read", "the mouse was unplugged during the read"},
                                           UnplugCase{"write", "the mouse was unplugged during the write"}),
                         [](const auto& info) { return std::string(info.param.command); });

}  // namespace
}  // namespace veltrax::rig
