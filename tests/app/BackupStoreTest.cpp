#include "app/BackupStore.h"

#include <gtest/gtest.h>

#include "base/FileIo.h"
#include "common/TempFolder.h"
#include "image/DefaultImages.h"

namespace veltrax {
namespace {

using std::chrono::system_clock;

class BackupStoreTest : public ::testing::Test {
 protected:
  // A clock that moves on by `step` seconds at every backup.
  BackupStore Store(int step = 1) {
    return BackupStore(folder.path() / "backups", [this, step] {
      now += std::chrono::seconds(step);
      return now;
    });
  }
  std::vector<std::string> Names(const BackupStore& store) {
    std::vector<std::string> names;
    for (const Backup& b : store.List()) names.push_back(b.file.filename().string());
    return names;
  }

  test::TempFolder folder{"veltrax-backups"};
  system_clock::time_point now = system_clock::from_time_t(1'800'000'000);
};

TEST_F(BackupStoreTest, NamesABackupByTimeAndCauseAndKeepsItsBytes) {
  const BackupStore store = Store();
  const DeviceImage image = DefaultImage(1);
  const auto file = store.Keep(image, "apply");
  ASSERT_TRUE(file) << file.error().context;
  ASSERT_EQ(store.List().size(), 1u);
  const Backup b = store.List().front();
  EXPECT_EQ(b.file, file.value());
  EXPECT_EQ(b.file.filename().string(), b.time + "-apply.bin");
  EXPECT_EQ(ReadableTime(b.time).size(), 19u);
  EXPECT_EQ(b.cause, "apply");
  EXPECT_FALSE(b.damaged);
  EXPECT_EQ(ReadWholeFile(b.file).value(), std::vector<uint8_t>(image.begin(), image.end()));
}

TEST_F(BackupStoreTest, AnImageThatFailsItsChecksSaysSoInItsName) {
  DeviceImage image = DefaultImage(1);
  image[0x0F8] ^= 1;  // the fire key without its checksum
  const BackupStore store = Store();
  ASSERT_TRUE(store.Keep(image, "macro-area"));
  const Backup b = store.List().front();
  EXPECT_TRUE(b.file.filename().string().ends_with("-macro-area-damaged.bin")) << b.file;
  EXPECT_TRUE(b.damaged);
  EXPECT_EQ(b.cause, "macro-area");
}

TEST_F(BackupStoreTest, BackupsOfOneSecondAreNumberedNewestFirst) {
  const BackupStore store = Store(0);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(store.Keep(DefaultImage(1), "reset1"));
  const auto names = Names(store);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_TRUE(names[0].ends_with("-reset1-3.bin")) << names[0];
  EXPECT_TRUE(names[1].ends_with("-reset1-2.bin")) << names[1];
  EXPECT_TRUE(names[2].ends_with("-reset1.bin")) << names[2];
}

TEST_F(BackupStoreTest, OnlyTheNewestFiftyStayAndOtherFilesAreLeftAlone) {
  const BackupStore store = Store();
  std::filesystem::create_directories(store.Folder());
  ASSERT_TRUE(WriteFileAtomically(store.Folder() / "notes.txt", std::vector<uint8_t>{'x'}));
  ASSERT_TRUE(WriteFileAtomically(store.Folder() / "2026-01-01T00-00-00-Apply.bin", std::vector<uint8_t>{'x'}));
  std::vector<std::string> kept;
  for (int i = 0; i < BackupStore::kKept + 5; ++i) {
    kept.push_back(store.Keep(DefaultImage(1), "write").value().filename().string());
  }
  const auto names = Names(store);
  ASSERT_EQ(names.size(), size_t(BackupStore::kKept));
  EXPECT_EQ(names.front(), kept.back());
  EXPECT_EQ(names.back(), kept[5]) << "the five oldest went first";
  EXPECT_TRUE(std::filesystem::exists(store.Folder() / "notes.txt"));
  EXPECT_TRUE(std::filesystem::exists(store.Folder() / "2026-01-01T00-00-00-Apply.bin"));
}

TEST_F(BackupStoreTest, TheFolderFollowsXdgStateHome) {
  EXPECT_EQ(DefaultBackupFolder("/state", "/home/u"), "/state/veltrax/backups");
  EXPECT_EQ(DefaultBackupFolder("", "/home/u"), "/home/u/.local/state/veltrax/backups");
  EXPECT_EQ(DefaultBackupFolder(nullptr, "/home/u"), "/home/u/.local/state/veltrax/backups");
}

TEST_F(BackupStoreTest, AFolderThatCannotBeMadeIsAnError) {
  ASSERT_TRUE(WriteFileAtomically(folder.path() / "file", std::vector<uint8_t>{'x'}));
  const BackupStore store(folder.path() / "file" / "backups");
  EXPECT_FALSE(store.Keep(DefaultImage(1), "apply"));
  EXPECT_FALSE(Store().Keep(DefaultImage(1), "Apply!"));
}

}  // namespace
}  // namespace veltrax
