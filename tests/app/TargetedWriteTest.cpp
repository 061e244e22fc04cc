#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>

#include "app/ImageFlows.h"
#include "app/MouseSettings.h"
#include "app/ShownImage.h"
#include "base/TextTable.h"
#include "device/ServedModel.h"
#include "image/DefaultImages.h"
#include "image/SectionChecks.h"
#include "keys/KeyFunctionCode.h"
#include "settings/SettingEdits.h"
#include "sim/SimulatedMouse.h"

namespace veltrax {
namespace {

int Pick(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

// Default image 1 with some parameter bytes changed: some sections keep a
// valid checksum, others fail theirs; the identity bytes stay.
DeviceImage RandomImage(std::mt19937& random) {
  DeviceImage image = DefaultImage(1);
  for (const Section& s : {kParameterASection, kParameterBSection, kProfileSection, kFireKeySection}) {
    for (int n = Pick(random, 0, 4); n > 0; --n) {
      const auto address = static_cast<uint16_t>(s.address + Pick(random, 0, s.length - 1));
      if (address != kIdentityAddress && address != kIdentityAddress + 1)
        image[address] = static_cast<uint8_t>(random());
    }
    if (s.dataBufOffset != kParameterBSection.dataBufOffset && Pick(random, 0, 3) != 0) {
      StoreChecksum(std::span(image).subspan(s.address, s.length));
    }
  }
  return image;
}

std::vector<std::string> RandomEdits(std::mt19937& random) {
  const std::vector<std::function<std::string()>> makers{
      [&] { return "dpi.levels=" + std::to_string(Pick(random, 2, 7)); },
      [&] { return "dpi.current=" + std::to_string(Pick(random, 1, 2)); },
      [&] { return "dpi.value." + std::to_string(Pick(random, 1, 2)) + "=" + (Pick(random, 0, 1) ? "3200" : "800"); },
      [&] { return "fireKey.shots=" + std::to_string(Pick(random, 2, 127)); },
      [&] { return "fireKey.intervalMs=" + std::to_string(8 * Pick(random, 0, 255)); },
      [&] { return std::string("keyMode=") + (Pick(random, 0, 1) ? "A" : "B"); },
      [&] { return std::string("lighting.on=") + (Pick(random, 0, 1) ? "on" : "off"); },
      [&] { return std::string("lighting.brightness=") + (Pick(random, 0, 1) ? "full" : "half"); },
      [&] { return std::string("sensorOrientation=") + (Pick(random, 0, 1) ? "90" : "X Reverse"); },
      [&] { return std::string("keyModeSwitch.cpiKey=") + (Pick(random, 0, 1) ? "on" : "off"); },
      [&] { return "lighting.levelColor.1=#" + std::to_string(Pick(random, 100000, 999999)); },
      [&] { return "lighting.keyModeColor.2=#0000" + std::to_string(Pick(random, 10, 99)); },
      [&] { return "lighting.speedStep=" + std::to_string(Pick(random, 0, 7)); },
  };
  std::vector<std::string> edits;
  for (int n = Pick(random, 1, 3); n > 0; --n) edits.push_back(makers[Pick(random, 0, int(makers.size()) - 1)]());
  return edits;
}

// A simulated mouse on virtual time, opened.
struct Mouse {
  explicit Mouse(const DeviceImage& memory, SimFaults faults = {}) : sim(faults, memory) {
    EXPECT_TRUE(link.OpenDevice(kServedVendorId, kServedProductId, kRequiredRelease));
    sim.ClearLog();
  }
  size_t Count(Command code) const {
    const auto log = sim.CommandLog();
    return static_cast<size_t>(std::count(log.begin(), log.end(), code));
  }

  SimulatedMouse sim;
  VirtualClock clock;
  DeviceLink link{sim, clock};
  AcceptedIdentities accepted;
};

// The whole-image way, as veltraxctl set --full runs it: read, the edits
// on the pages, Apply.
struct WholeWrite {
  WriteOutcome outcome = WriteOutcome::NoDevice;
  bool refused = false;
};
WholeWrite SetWhole(Mouse& mouse, const std::vector<std::string>& edits) {
  InlineRunner runner(mouse.link, mouse.clock);
  FlowPages pages;
  FlowDialogs dialogs;
  MapTextTable texts;
  ImageFlows flows(runner, pages, dialogs, texts);
  WholeWrite result;
  if (!flows.ReadDevInfo() || flows.LastResult().read != ReadOutcome::Read) return result;
  ImageState& state = flows.State();
  for (const std::string& edit : edits) {
    if (!ApplySettingEdit(state.controls, state.dataBuf, edit)) {
      result.refused = true;
      return result;
    }
  }
  result.outcome = flows.DownloadParameter() ? flows.LastResult().write : WriteOutcome::NoDevice;
  return result;
}

std::string Joined(const std::vector<std::string>& edits) {
  std::string text;
  for (const std::string& e : edits) text += " " + e;
  return text;
}

TEST(TargetedWriteTest, LeavesTheMouseAsTheWholeImageWriteDoes) {
  int compared = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    const DeviceImage start = RandomImage(random);
    const std::vector<std::string> edits = RandomEdits(random);
    SCOPED_TRACE("seed " + std::to_string(seed) + ":" + Joined(edits));
    Mouse whole(start), targeted(start);
    const WholeWrite expected = SetWhole(whole, edits);
    const MouseSettingsEdit set = EditMouseSettings(targeted.link, targeted.accepted, edits);
    ASSERT_EQ(set.read, ReadOutcome::Read);
    ASSERT_EQ(set.refused.has_value(), expected.refused);
    if (expected.refused) {
      EXPECT_EQ(targeted.Count(Command::WriteAddressCmd), 0u);
      EXPECT_EQ(targeted.sim.Memory(), start);
      continue;
    }
    ASSERT_EQ(expected.outcome, WriteOutcome::Verified);
    EXPECT_EQ(set.write.outcome, WriteOutcome::Verified);
    EXPECT_EQ(targeted.sim.Memory(), whole.sim.Memory());
    EXPECT_EQ(targeted.Count(Command::WriteAddressCmd), set.runs.size()) << "one address command per run";
    EXPECT_FALSE(targeted.sim.InTransaction());
    ++compared;
  }
  EXPECT_GT(compared, 200);
}

// Exchanges of a one-setting change, in order: the sections read in two
// spans, one chunk written, its section read back.
TEST(TargetedWriteTest, WritesOnlyTheChunksThatChange) {
  Mouse mouse(DefaultImage(1));
  const MouseSettingsEdit set = EditMouseSettings(mouse.link, mouse.accepted, {"dpi.current=2"});
  ASSERT_EQ(set.write.outcome, WriteOutcome::Verified);
  EXPECT_EQ(set.runs, (std::vector<MemorySpan>{{0x030, 6}}));
  std::vector<std::string> log;
  for (const SimExchange& e : mouse.sim.Log()) {
    if (e.code() == Command::ReadDataCmd || e.code() == Command::WriteDataCmd) {
      if (log.back().back() != '*') log.back() += " *";
      continue;
    }
    std::ostringstream text;
    text << int(e.request[1]);
    if (e.code() == Command::ReadAddressCmd || e.code() == Command::WriteAddressCmd) {
      text << "@" << (e.request[2] | e.request[3] << 8) << "+" << (e.request[4] | e.request[5] << 8);
    }
    log.push_back(text.str());
  }
  EXPECT_EQ(log, (std::vector<std::string>{"1", "3", "4@0+120 *", "4@240+12 *", "6@48+6 *", "4@48+12 *", "8", "2"}));
  EXPECT_EQ(mouse.Count(Command::WriteDataCmd), 1u);
  EXPECT_EQ(mouse.sim.Memory()[0x030], 1);
  EXPECT_EQ(mouse.sim.Memory()[0x031], 0xFE);

  const MouseSettingsEdit again = EditMouseSettings(mouse.link, mouse.accepted, {"dpi.current=2"});
  EXPECT_EQ(again.write.outcome, WriteOutcome::Verified);
  EXPECT_TRUE(again.runs.empty()) << "nothing left to write";
}

TEST(TargetedWriteTest, ChunksApartGetAnAddressCommandEach) {
  Mouse mouse(DefaultImage(1));
  const MouseSettingsEdit set = EditMouseSettings(mouse.link, mouse.accepted, {"dpi.levels=5", "fireKey.shots=9"});
  ASSERT_EQ(set.write.outcome, WriteOutcome::Verified);
  // the level count, the checksum of ParameterASection, the current level;
  // the shot count and the fire key checksum
  EXPECT_EQ(set.runs, (std::vector<MemorySpan>{{0x000, 6}, {0x02A, 12}, {0x0F0, 12}}));
  EXPECT_EQ(mouse.Count(Command::WriteAddressCmd), 3u);
  EXPECT_EQ(mouse.Count(Command::WriteDataCmd), 5u);
}

// A byte that reads back wrong: three passes rewrite it alone, then the
// write is not verified; the whole-image write leaves the same bytes.
TEST(TargetedWriteTest, AStuckByteIsRepairedThreeTimesThenFails) {
  SimFaults stuck;
  stuck.stuckAddress = 0x035;  // key mode complement: read wrong, the pair repaired to what it was
  Mouse targeted(DefaultImage(1), stuck), whole(DefaultImage(1), stuck);
  const MouseSettingsEdit set = EditMouseSettings(targeted.link, targeted.accepted, {"dpi.current=3"});
  EXPECT_EQ(set.write.outcome, WriteOutcome::Unverified);
  EXPECT_EQ(set.write.repairs, (std::vector<std::vector<uint16_t>>(3, std::vector<uint16_t>{0x035})));
  EXPECT_EQ(SetWhole(whole, {"dpi.current=3"}).outcome, WriteOutcome::Unverified);
  EXPECT_EQ(targeted.sim.Memory(), whole.sim.Memory());
  EXPECT_FALSE(targeted.sim.InTransaction());
}

// Faults anywhere in the exchange: a write called verified has left the
// mouse holding the edits, and nothing else is ever called verified.
TEST(TargetedWriteTest, FaultsInTheMiddleAreNeverSuccess) {
  Mouse clean(DefaultImage(1));
  ASSERT_EQ(SetWhole(clean, {"dpi.levels=6", "lighting.on=off"}).outcome, WriteOutcome::Verified);
  const DeviceImage wanted = clean.sim.Memory();
  int failures = 0;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    std::mt19937 random(seed);
    SimFaults f;
    std::ostringstream text;
    if (Pick(random, 0, 1)) text << " unplug:" << *(f.unplugAfter = Pick(random, 1, 60));
    if (Pick(random, 0, 2) == 0) {
      text << " reject:" << (f.rejectReplies = Pick(random, 1, 30));
      text << "@" << int(*(f.rejectCommand = static_cast<uint8_t>(Pick(random, 4, 8))));
    }
    if (Pick(random, 0, 2) == 0) {
      text << " drop:" << (f.dropReplies = Pick(random, 1, 4));
      text << "@" << int(*(f.dropCommand = static_cast<uint8_t>(Pick(random, 4, 8))));
    }
    if (Pick(random, 0, 1)) text << " advance-on-refusal", f.advanceOnRefusal = true;
    SCOPED_TRACE("seed " + std::to_string(seed) + ":" + text.str());
    Mouse mouse(DefaultImage(1), f);
    const MouseSettingsEdit set = EditMouseSettings(mouse.link, mouse.accepted, {"dpi.levels=6", "lighting.on=off"});
    if (set.read != ReadOutcome::Read) continue;
    if (set.write.outcome == WriteOutcome::Verified) {
      EXPECT_EQ(mouse.sim.Memory(), wanted);
    } else {
      ++failures;
    }
    if (set.write.outcome == WriteOutcome::WriteRefused || set.write.outcome == WriteOutcome::GateFailed) {
      EXPECT_EQ(mouse.sim.Memory(), DefaultImage(1)) << "said to have written nothing";
    }
  }
  EXPECT_GT(failures, 20) << "the faults reached the write";
}

TEST(ShownImageTest, ReadsTheNamesOfBoundMacroSlotsOnly) {
  DeviceImage image = DefaultImage(1);
  const char name[] = "Burst";
  for (int slot : {2, 5}) {
    const int record = kMacroAreaAddress + 256 * (slot - 1);
    image[record] = 0;  // a present slot's name field, as the library writes it
    std::copy(name, name + 5, image.begin() + record);
  }
  // Mode B button 3 plays base macro 5
  const KeyFunctionCode code = BaseMacroCode(5, 0);
  image[0x05B + 6] = code.type;
  image[0x05B + 7] = code.data1;
  image[0x05B + 8] = code.data2;
  StoreChecksum(std::span(image).subspan(0x040, 55));
  EXPECT_EQ(BoundMacroSlots(image), std::vector<int>{5});

  Mouse mouse(image);
  const SpansRead read = ReadShownImage(mouse.link, mouse.accepted);
  ASSERT_EQ(read.outcome, ReadOutcome::Read);
  const int slot5 = kMacroAreaAddress + 256 * 4;
  EXPECT_TRUE(std::equal(read.image.begin() + slot5, read.image.begin() + slot5 + 32, image.begin() + slot5));
  EXPECT_EQ(read.image[kMacroAreaAddress + 256], 0xFF) << "slot 2 is held by no button";
  EXPECT_EQ(mouse.Count(Command::ReadAddressCmd), 3u);
  EXPECT_FALSE(mouse.sim.InTransaction());
}

}  // namespace
}  // namespace veltrax
