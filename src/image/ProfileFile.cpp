#include "image/ProfileFile.h"

#include <algorithm>

#include "base/BinFileName.h"
#include "base/FileIo.h"
#include "base/HexText.h"

namespace veltrax {

Result<DeviceImage> ParseProfile(std::span<const uint8_t> bytes) {
  const bool hasMarkerByte = bytes.size() > kTypeMarkerAddress;
  const std::string marker = hasMarkerByte ? "its byte at 0x07F is 0x" + HexByte(bytes[kTypeMarkerAddress]) : "";
  if (bytes.size() != kImageSize) {
    return Error{ErrorKind::BadFormat, "it holds " + std::to_string(bytes.size()) + " bytes" +
                                           (hasMarkerByte ? " and " + marker : ", too few for a byte at 0x07F") +
                                           "; a profile holds 2048 bytes with 0x99 at 0x07F"};
  }
  if (!HasProfileMarker(bytes.first<kImageSize>())) {
    return Error{ErrorKind::BadFormat, "it holds 2048 bytes but " + marker + "; a profile has 0x99 there"};
  }
  DeviceImage image;
  std::copy(bytes.begin(), bytes.end(), image.begin());
  return image;
}

bool HasProfileMarker(std::span<const uint8_t, kImageSize> image) { return image[kTypeMarkerAddress] == kTypeMarker; }

Result<DeviceImage> ReadProfileFile(const std::filesystem::path& path) {
  // Read beyond a profile's size, so that a longer file is described too.
  auto bytes = ReadWholeFile(path);
  if (!bytes) return bytes.error();
  auto image = ParseProfile(bytes.value());
  if (!image) return Error{image.error().kind, path.string() + ": " + image.error().context};
  return image;
}

std::filesystem::path ProfileTarget(const std::filesystem::path& chosen) { return WithBinExtension(chosen); }

}  // namespace veltrax
