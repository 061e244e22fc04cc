#pragma once
// veltraxctl diff: two profile files, or a file and the mouse, compared
// setting by setting with the names of show --json, the base macro slots by
// name and content, and the bytes no setting shows.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "Session.h"
#include "SettingChanges.h"
#include "image/ImageLayout.h"

namespace CLI {
class App;
}

namespace veltrax::ctl {

void AddDiffCommand(CLI::App& app, std::function<int(Session&)>& command);

// Everything that differs from a to b, settings first.
std::vector<SettingChange> ImageDifferences(const DeviceImage& a, const DeviceImage& b);

// The mouse's whole image, read afresh; nothing, having said why, when it
// cannot be read.
std::optional<DeviceImage> ReadMouseImage(Session& session, std::ostream& err);

// a, and b or the mouse when b is empty. Exit status 0 when they are the
// same, 1 when they differ, 2 when one cannot be read, as diff has it.
int DiffCommand(Session& session, const std::string& a, const std::string& b, bool json, std::ostream& out,
                std::ostream& err);

}  // namespace veltrax::ctl
