#include <gtest/gtest.h>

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

class DiffCommandTest : public ::testing::Test {
 protected:
  std::string File(const char* name, const DeviceImage& image) {
    const std::string path = (folder / name).string();
    EXPECT_TRUE(WriteFileAtomically(path, image));
    return path;
  }
  std::string Sim() { return "--simulate=" + (folder / "mouse.bin").string() + " "; }

  test::TempFolder folder{"veltraxctl-diff"};
};

TEST_F(DiffCommandTest, NamesEachSettingMacroSlotAndByteThatDiffers) {
  DeviceImage b = DefaultImage(1);
  b[0x008] = 7;  // level 3: 3200 DPI
  StoreChecksum(std::span(b).subspan(0, 48));
  MacroRecord record;
  record.name = MacroNameStrToUnicode("Burst").value();
  record.WriteTo(std::span(b).subspan(0x100 + 256 * 2).first<256>());
  b[0x081] = 0x06;  // pass-through section 0x080
  b[0x03C] = 0x00;  // a gap byte
  auto run = RunCtl(Sim() + "diff " + File("a.bin", DefaultImage(1)) + " " + File("b.bin", b));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "dpi.value.3: 2400 -> 3200\n"
            "macro.3.name:  -> Burst\n"
            "Section080: 0E05010E05190E05310E05490E05610E05790E05910E05A90E05C10E05D9 -> "
            "0E06010E05190E05310E05490E05610E05790E05910E05A90E05C10E05D9\n"
            "gap.0x03C: FE -> 00\n");

  run = RunCtl(Sim() + "diff --json " + File("a.bin", DefaultImage(1)) + " " + File("b.bin", b));
  const auto list = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_TRUE(list.is_array()) << run.out;
  EXPECT_EQ(list[0], nlohmann::json({{"name", "dpi.value.3"}, {"old", 2400}, {"new", 3200}}));
}

TEST_F(DiffCommandTest, ExitsLikeDiff) {
  const std::string a = File("a.bin", DefaultImage(1));
  EXPECT_EQ(RunCtl(Sim() + "diff " + a + " " + File("same.bin", DefaultImage(2))).status, 0);
  // a new simulated mouse holds default image 1
  const auto mouse = RunCtl(Sim() + "diff " + a);
  EXPECT_EQ(mouse.status, 0) << mouse.out;
  EXPECT_EQ(mouse.out, "");
  const auto missing = RunCtl(Sim() + "diff " + a + " " + (folder / "none.bin").string());
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.out.find("none.bin"), std::string::npos) << missing.out;
  // trouble, not a usage error: no pointer at the help
  EXPECT_EQ(missing.out.find("--help"), std::string::npos) << missing.out;
  const auto missingFirst = RunCtl("diff " + (folder / "none.bin").string() + " " + a);
  EXPECT_EQ(missingFirst.status, 2);
  EXPECT_EQ(missingFirst.out.find("--help"), std::string::npos) << missingFirst.out;
}

}  // namespace
}  // namespace veltrax
