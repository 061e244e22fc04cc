// veltraxctl's device commands over the real hidapi and libudev, byte for
// byte against the rig's own model of the mouse, and against the program's
// simulated mouse doing the same.

#include <algorithm>
#include <fstream>
#include <span>
#include <vector>

#include "RigFixture.h"

namespace veltrax::rig {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes ReadBytes(const fs::path& file) {
  const std::string text = ReadText(file);
  return Bytes(text.begin(), text.end());
}

void WriteBytes(const fs::path& file, std::span<const uint8_t> bytes) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Bytes Of(const MouseModel::Memory& memory) { return Bytes(memory.begin(), memory.end()); }

// The protocol's command sequence of a read after the identity check:
// 1, 3, 4 and one 5 for the identity bytes, 4 and 342 times 5, 8, 2.
std::vector<int> IdentityAndImageRead() {
  std::vector<int> codes{1, 3, 4, 5, 4};
  codes.insert(codes.end(), 342, 5);
  codes.insert(codes.end(), {8, 2});
  return codes;
}

class CtlRigTest : public RigTest {
 protected:
  void SetUp() override {
    RigTest::SetUp();
    if (IsSkipped()) return;
    mouse = PlugMouse();
    Kernel().Plug(OtherKeyboard());
  }

  // The same command on the simulated mouse, whose memory starts as the
  // model's does; its memory afterwards.
  Bytes OnSimulatedMouse(const std::vector<std::string>& args, ProgramResult* result = nullptr) {
    const fs::path state = Scratch("sim-state.bin");
    WriteBytes(state, FactoryMemory());
    std::vector<std::string> all{"--simulate=" + state.string()};
    all.insert(all.end(), args.begin(), args.end());
    ProgramResult run = Ctl(all);
    if (result) *result = run;
    return ReadBytes(state);
  }

  std::shared_ptr<MouseModel> mouse;
};

TEST_F(CtlRigTest, ListNamesTheMouseInterfaceOnce) {
  const ProgramResult run = Ctl({"list"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, Kernel().ConfigurationNode(0) + "  0x04D9:0xFC55  release 0x0104  report 8  ready\n");
  EXPECT_TRUE(mouse->Requests().empty()) << "list sends the mouse nothing";
}

TEST_F(CtlRigTest, InfoIdentifiesTheMouseInOneTransaction) {
  const ProgramResult run = Ctl({"info"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("marker:       0xAA"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("model code:   0x99 (served)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("identity:     255 255"), std::string::npos) << run.out;
  EXPECT_EQ(mouse->Commands(), (std::vector<int>{1, 3, 4, 5, 8, 2}));
  EXPECT_FALSE(mouse->InTransaction());
}

TEST_F(CtlRigTest, ReadSavesTheMouseMemoryByteForByte) {
  mouse->SetMemory(PatternMemory(3));
  const fs::path file = Scratch("read.bin");
  const ProgramResult run = Ctl({"read", file.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(file), Of(mouse->memory()));
  EXPECT_EQ(mouse->Commands(), IdentityAndImageRead());
}

TEST_F(CtlRigTest, ReadPollsAMouseThatAnswersLate) {
  mouse->SetNotReadyPolls(2);
  const fs::path file = Scratch("read.bin");
  const ProgramResult run = Ctl({"read", file.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(file), Of(mouse->memory()));
  EXPECT_EQ(mouse->Commands(), IdentityAndImageRead()) << "no request was sent twice";
}

std::string WithoutBackupLine(const std::string& out) {
  const std::string prefix = "backup of the mouse's configuration: ";
  if (out.rfind(prefix, 0) != 0) return out;
  const size_t end = out.find('\n');
  return end == std::string::npos ? std::string() : out.substr(end + 1);
}

TEST_F(CtlRigTest, WriteResetAndSetLeaveWhatTheSimulatedMouseHolds) {
  MouseModel::Memory edited = FactoryMemory();
  edited[0x0F8] = 7;  // the fire key's interval
  const fs::path profile = Scratch("edited.bin");
  WriteBytes(profile, edited);
  // The shipped default images may equal the factory's: a reset need not change it.
  const std::vector<std::vector<std::string>> commands = {
      {"write", profile.string()}, {"set", "fireKey.shots=5"}, {"reset", "2"}};
  for (const auto& command : commands) {
    SCOPED_TRACE(command.front());
    mouse->SetMemory(FactoryMemory());
    ProgramResult simulated;
    const Bytes expected = OnSimulatedMouse(command, &simulated);
    ASSERT_EQ(simulated.status, 0) << simulated.err;
    const ProgramResult run = Ctl(command);
    EXPECT_EQ(run.status, 0) << run.err;
    // Both keep a backup first, each named by its own time.
    EXPECT_EQ(WithoutBackupLine(run.out), WithoutBackupLine(simulated.out));
    EXPECT_EQ(Of(mouse->memory()), expected);
    if (command.front() != "reset") {
      EXPECT_NE(Of(mouse->memory()), Of(FactoryMemory()));
    }
    EXPECT_FALSE(mouse->InTransaction());
  }
}

TEST_F(CtlRigTest, ShowOfTheMouseEqualsShowOfItsImage) {
  const fs::path file = Scratch("image.bin");
  WriteBytes(file, FactoryMemory());
  for (const char* format : {"--lang=1", "--json"}) {
    const ProgramResult ofFile = Ctl({"show", file.string(), format});
    const ProgramResult ofMouse = Ctl({"show", format});
    EXPECT_EQ(ofMouse.status, 0) << ofMouse.err;
    EXPECT_EQ(ofMouse.out, ofFile.out);
    EXPECT_FALSE(ofMouse.out.empty());
  }
}

TEST_F(CtlRigTest, ButtonsPrintsTheMaskTheMouseHolds) {
  mouse->HoldButtons(0x0105);
  const ProgramResult run = Ctl({"buttons"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "0x0105 0 2 8\n");
  EXPECT_EQ(mouse->Commands(), (std::vector<int>{1, 3, 8, 2}));
}

TEST_F(CtlRigTest, MacroAreaLandsInTheMouseMacroArea) {
  constexpr int kArea = 0x100;
  MouseModel::Memory memory = FactoryMemory();
  Bytes area(memory.begin() + kArea, memory.end());
  const Bytes burst = ReadBytes(std::string(VELTRAX_TEST_DATA) + "/macro/burst.bin");
  std::copy(burst.begin(), burst.end(), area.begin());
  const fs::path file = Scratch("area.bin");
  WriteBytes(file, area);
  const ProgramResult run = Ctl({"macro", "area", file.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const MouseModel::Memory after = mouse->memory();
  EXPECT_EQ(Bytes(after.begin() + kArea, after.end()), area);
  EXPECT_TRUE(std::equal(after.begin(), after.begin() + kArea, memory.begin())) << "nothing before the area changed";
}

}  // namespace
}  // namespace veltrax::rig
