#include "app/BackupStore.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <optional>
#include <system_error>
#include <tuple>

#include "base/FileIo.h"
#include "image/SectionChecks.h"

namespace veltrax {
namespace {

constexpr std::string_view kStampPattern = "dddd-dd-ddTdd-dd-dd";
constexpr std::string_view kDamaged = "-damaged";
constexpr std::string_view kExtension = ".bin";
constexpr int kMostPerSecond = 1000;

std::string Stamp(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H-%M-%S", &local);
  return text;
}

bool IsStamp(std::string_view text) {
  if (text.size() != kStampPattern.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (kStampPattern[i] == 'd' ? !digit : text[i] != kStampPattern[i]) return false;
  }
  return true;
}

bool IsCause(std::string_view cause) {
  if (cause.empty() || cause.front() == '-' || cause.back() == '-') return false;
  return std::all_of(cause.begin(), cause.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

// A trailing "-N" (N from 2): which backup of its second and cause it is.
int TakeNumber(std::string_view& rest) {
  const size_t dash = rest.rfind('-');
  if (dash == std::string_view::npos || dash + 1 == rest.size()) return 1;
  const std::string_view digits = rest.substr(dash + 1);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return 1;
  if (digits.size() > 4 || digits.front() == '0') return 1;
  rest = rest.substr(0, dash);
  return std::stoi(std::string(digits));
}

struct Named {
  Backup backup;
  int number = 1;
  std::filesystem::file_time_type written;
};

std::optional<Named> Parse(const std::filesystem::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  std::string_view rest = name;
  if (!rest.ends_with(kExtension) || rest.size() < kStampPattern.size() + 1 + kExtension.size()) return std::nullopt;
  rest.remove_suffix(kExtension.size());
  if (!IsStamp(rest.substr(0, kStampPattern.size())) || rest[kStampPattern.size()] != '-') return std::nullopt;
  Named named;
  named.backup.file = entry.path();
  named.backup.time = std::string(rest.substr(0, kStampPattern.size()));
  rest.remove_prefix(kStampPattern.size() + 1);
  named.number = TakeNumber(rest);
  named.backup.damaged = rest.ends_with(kDamaged);
  if (named.backup.damaged) rest.remove_suffix(kDamaged.size());
  if (!IsCause(rest)) return std::nullopt;
  named.backup.cause = std::string(rest);
  std::error_code ec;
  named.written = entry.last_write_time(ec);
  return named;
}

bool FailsItsChecks(const DeviceImage& image) {
  ImageState state;
  state.workingImage = image;
  ImageToDataBuf(state);
  return !state.repaired.empty();
}

}  // namespace

std::filesystem::path DefaultBackupFolder(const char* xdgStateHome, const char* home) {
  if (xdgStateHome && *xdgStateHome) return std::filesystem::path(xdgStateHome) / "veltrax" / "backups";
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "state" / "veltrax" / "backups";
}

std::string ReadableTime(const std::string& time) {
  if (!IsStamp(time)) return time;
  std::string text = time;
  text[10] = ' ';
  text[13] = ':';
  text[16] = ':';
  return text;
}

BackupStore::BackupStore(std::filesystem::path folder, Clock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)) {}

Result<std::filesystem::path> BackupStore::Keep(const DeviceImage& image, std::string_view cause) const {
  if (!IsCause(cause)) return Error{ErrorKind::BadArgument, "no backup cause: \"" + std::string(cause) + "\""};
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) return Error{ErrorKind::Io, "cannot create the backup folder " + folder_.string() + ": " + ec.message()};
  const std::string base = Stamp(clock_()) + "-" + std::string(cause) + (FailsItsChecks(image) ? "-damaged" : "");
  for (int number = 1; number <= kMostPerSecond; ++number) {
    const std::string suffix = number == 1 ? "" : "-" + std::to_string(number);
    const std::filesystem::path file = folder_ / (base + suffix + std::string(kExtension));
    const Status written = WriteFileAtomically(file, image, Existing::Keep);
    if (written) {
      RemoveOldest();
      return file;
    }
    if (written.error().kind != ErrorKind::AlreadyExists) return written.error();
  }
  return Error{ErrorKind::AlreadyExists, "too many backups in one second in " + folder_.string()};
}

std::vector<Backup> BackupStore::List() const {
  std::vector<Named> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    if (std::optional<Named> named = Parse(entry)) found.push_back(std::move(*named));
  }
  std::sort(found.begin(), found.end(), [](const Named& a, const Named& b) {
    return std::tie(a.backup.time, a.written, a.number) > std::tie(b.backup.time, b.written, b.number);
  });
  std::vector<Backup> backups;
  for (Named& n : found) backups.push_back(std::move(n.backup));
  return backups;
}

// Only the backups this store names are removed; other files stay.
void BackupStore::RemoveOldest() const {
  const std::vector<Backup> backups = List();
  std::error_code ec;
  for (size_t i = kKept; i < backups.size(); ++i) std::filesystem::remove(backups[i].file, ec);
}

}  // namespace veltrax
