#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/FileIo.h"
#include "common/CliRun.h"
#include "common/TempFolder.h"
#include "image/DefaultImages.h"
#include "image/SectionChecks.h"
#include "macro/MacroName.h"
#include "macro/MacroRecord.h"

namespace veltrax {
namespace {

using test::RunCtl;

class BackupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A mouse whose configuration differs from every default image.
    held = DefaultImage(1);
    held[0x500] = 0x42;
    held[0x008] = 0x02;
    StoreChecksum(std::span(held).subspan(0, 48));
    ASSERT_TRUE(WriteFileAtomically(mouse, held));
  }
  test::CliRun Ctl(const std::string& args) {
    return RunCtl("--simulate=" + mouse.string() + " " + args, {{"XDG_STATE_HOME", state.string()}});
  }
  std::vector<std::filesystem::path> Backups() {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(state / "veltrax" / "backups", ec))
      files.push_back(e.path());
    return files;
  }
  std::vector<uint8_t> Mouse() { return ReadWholeFile(mouse).value(); }

  test::TempFolder folder{"veltraxctl-backups"};
  std::filesystem::path mouse = folder / "mouse.bin";
  std::filesystem::path state = folder / "state";
  DeviceImage held;
};

TEST_F(BackupsTest, EveryWholesaleWriteLeavesABackupThatWriteRestores) {
  const std::string profile = (folder / "p.bin").string();
  ASSERT_TRUE(WriteFileAtomically(profile, DefaultImage(2)));
  std::vector<uint8_t> area(1792, 0);
  MacroRecord record;
  record.name = MacroNameStrToUnicode("Slot one").value();
  record.WriteTo(std::span(area).first<256>());
  const std::string areaFile = (folder / "area.bin").string();
  ASSERT_TRUE(WriteFileAtomically(areaFile, area));
  const std::vector<std::pair<std::string, std::string>> writes{
      {"write " + profile, "-write.bin"},
      {"reset 3", "-reset3.bin"},
      {"set --full dpi.levels=3", "-set.bin"},
      {"macro area " + areaFile, "-macro-area.bin"},
  };
  for (const auto& [command, ending] : writes) {
    SCOPED_TRACE(command);
    ASSERT_TRUE(WriteFileAtomically(mouse, held));
    std::filesystem::remove_all(state);
    const auto run = Ctl(command);
    ASSERT_EQ(run.status, 0) << run.out;
    ASSERT_NE(Mouse(), std::vector<uint8_t>(held.begin(), held.end()));
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_TRUE(backups[0].filename().string().ends_with(ending)) << backups[0];
    EXPECT_NE(run.out.find(backups[0].string()), std::string::npos) << run.out;
    EXPECT_EQ(ReadWholeFile(backups[0]).value(), std::vector<uint8_t>(held.begin(), held.end()));
  }
  const auto restore = Ctl("write --no-backup " + Backups().front().string());
  ASSERT_EQ(restore.status, 0) << restore.out;
  EXPECT_EQ(Mouse(), std::vector<uint8_t>(held.begin(), held.end()));
}

TEST_F(BackupsTest, ListsTheBackupsNewestFirstAndWhatTheyWouldChange) {
  EXPECT_NE(Ctl("backups").out.find("no backups in " + (state / "veltrax" / "backups").string()), std::string::npos);
  ASSERT_EQ(Ctl("reset 1").status, 0);
  ASSERT_EQ(Ctl("reset 2").status, 0);
  auto run = Ctl("backups --compare --json");
  ASSERT_EQ(run.status, 0) << run.out;
  const auto list = nlohmann::json::parse(run.out.substr(run.out.find('[')), nullptr, false);
  ASSERT_EQ(list.size(), 2u) << run.out;
  EXPECT_EQ(list[0]["cause"], "reset2");
  EXPECT_EQ(list[1]["cause"], "reset1");
  EXPECT_EQ(list[1]["damaged"], false);
  // reset 1 replaced what the first backup holds: writing it would bring level 3 back
  EXPECT_EQ(list[1]["differences"][0], nlohmann::json({{"name", "dpi.value.3"}, {"old", 2400}, {"new", 1000}}));
  EXPECT_EQ(list[0]["differences"], nlohmann::json::array()) << "the mouse holds default image 2, as before reset 2";
  run = Ctl("backups");
  EXPECT_NE(run.out.find("  reset2  "), std::string::npos) << run.out;
}

TEST_F(BackupsTest, NoWriteWithoutTheBackupUnlessAskedSo) {
  // the state folder cannot be made: a file stands where it would go
  ASSERT_TRUE(WriteFileAtomically(state, std::vector<uint8_t>{'x'}));
  auto run = Ctl("reset 1");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("could not be backed up"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("nothing written (--no-backup writes without one)"), std::string::npos) << run.out;
  EXPECT_EQ(Mouse(), std::vector<uint8_t>(held.begin(), held.end()));

  run = Ctl("reset 1 --no-backup");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(Mouse(), std::vector<uint8_t>(DefaultImage(1).begin(), DefaultImage(1).end()));
}

TEST_F(BackupsTest, ADamagedImageIsBackedUpUnderAnameThatSaysSo) {
  held[0x0F8] ^= 1;  // the fire key without its checksum
  ASSERT_TRUE(WriteFileAtomically(mouse, held));
  ASSERT_EQ(Ctl("reset 1").status, 0);
  const auto backups = Backups();
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_TRUE(backups[0].filename().string().ends_with("-reset1-damaged.bin")) << backups[0];
}

}  // namespace
}  // namespace veltrax
