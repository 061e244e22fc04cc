#pragma once
// veltraxctl diff: two profile files, or a file and the mouse, compared
// setting by setting with the names of show --json, the base macro slots by
// name and content, and the bytes no setting shows.

#include <iosfwd>
#include <string>
#include <vector>

#include "Command.h"
#include "SettingChanges.h"
#include "image/ImageLayout.h"

namespace CLI {
class App;
}

namespace veltrax::ctl {

void AddDiffCommand(CLI::App& app, Command& command);

// Everything that differs from a to b, settings first.
std::vector<SettingChange> ImageDifferences(const DeviceImage& a, const DeviceImage& b);

// The mouse's whole image, read afresh; nothing, having said why, when it
// cannot be read.
std::optional<DeviceImage> ReadMouseImage(Session& session, std::ostream& err);

// File a with file b, or with the mouse. Exit status 0 when they are the
// same, 1 when they differ, 2 when one cannot be read, as diff has it.
int DiffFilesCommand(const std::string& a, const std::string& b, bool json, std::ostream& out, std::ostream& err);
int DiffMouseCommand(Session& session, const std::string& a, bool json, std::ostream& out, std::ostream& err);

}  // namespace veltrax::ctl
