#include "SetCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <optional>

#include "Backups.h"
#include "ImageCommands.h"
#include "MouseRun.h"
#include "SettingChanges.h"
#include "TargetedSet.h"
#include "base/FileIo.h"
#include "image/FieldConversions.h"
#include "image/PageViews.h"
#include "image/ProfileFile.h"
#include "image/SectionChecks.h"
#include "settings/SettingEdits.h"

namespace veltrax::ctl {
namespace {

constexpr int kUsageError = 2;

bool IsEdit(const std::string& argument) { return argument.find('=') != std::string::npos; }

// "name: old -> new" for every setting the edits changed.
void PrintChanged(const DeviceImage& before, const DeviceImage& after, std::ostream& out) {
  const auto changes = ChangedSettings(Describe(ShownState(before), 1), Describe(ShownState(after), 1));
  if (changes.empty()) out << "no setting changed\n";
  PrintChanges(changes, out);
}

bool SetNamesFile(const std::vector<std::string>& arguments) {
  return !arguments.empty() && !IsEdit(arguments.front());
}

// Every edit, in order; the first refusal ends the call with nothing stored.
bool ApplyAll(ImageState& state, const std::vector<std::string>& edits, std::ostream& err) {
  for (const std::string& edit : edits) {
    const Status done = ApplySettingEdit(state.controls, state.dataBuf, edit);
    if (!done) {
      err << "veltraxctl: " << done.error().context << "\n";
      err << "veltraxctl: nothing changed\n";
      return false;
    }
  }
  return true;
}

int SetInFile(const std::string& file, const std::vector<std::string>& edits, std::ostream& out, std::ostream& err) {
  const Result<DeviceImage> image = ReadProfileFile(file);
  if (!image) {
    err << "veltraxctl: " << image.error().context << "\n";
    return 1;
  }
  ImageState state;
  state.workingImage = image.value();
  ImageToDataBuf(state);
  if (!state.repaired.empty()) {
    err << "veltraxctl: " << file << ": " << state.repaired.front()
        << " fails its check; the window would show its built-in defaults. Nothing changed\n";
    return 1;
  }
  PageViews views;
  DataBufToUI(state.dataBuf, state.controls, views);
  if (!ApplyAll(state, edits, err)) return 1;
  PagesToWorkingImage(state);
  if (Status written = WriteFileAtomically(file, state.workingImage); !written) {
    err << "veltraxctl: " << written.error().context << "\n";
    return 1;
  }
  PrintChanged(image.value(), state.workingImage, out);
  return 0;
}

// The whole-image write: the read and Apply flows, as the window runs them.
int SetOnMouseWhole(Session& session, const std::vector<std::string>& edits, std::ostream& out, std::ostream& err) {
  if (!session.OpenMouse(err)) return 1;
  MouseRun run(session, err);
  ImageState state;
  const ReadOutcome read = run.Read(state);
  if (read != ReadOutcome::Read) {
    ExplainRead(read, err);
    return 1;
  }
  for (const std::string& section : state.repaired) {
    err << "veltraxctl: note: the mouse's " << section << " failed its check; its built-in defaults go back\n";
  }
  const DeviceImage before = state.workingImage;
  if (!KeepBackup(session, before, "set", out, err)) return 1;
  if (!ApplyAll(state, edits, err)) return 1;
  PagesToWorkingImage(state);
  const WriteOutcome written = run.Write(state.workingImage);
  if (written != WriteOutcome::Verified) return WriteResult(written, "the edited settings", out, err);
  PrintChanged(before, state.workingImage, out);
  return 0;
}

// The edits of set's arguments; a usage error says what is wrong.
std::optional<std::vector<std::string>> EditsOf(const std::vector<std::string>& arguments, std::ostream& err) {
  const bool hasFile = SetNamesFile(arguments);
  std::vector<std::string> edits(arguments.begin() + (hasFile ? 1 : 0), arguments.end());
  if (edits.empty()) {
    err << "veltraxctl: set needs at least one NAME=VALUE\n";
    return std::nullopt;
  }
  for (const std::string& edit : edits) {
    if (!IsEdit(edit)) {
      err << "veltraxctl: \"" << edit << "\" is no NAME=VALUE; only the first argument may name a file\n";
      return std::nullopt;
    }
  }
  return edits;
}

}  // namespace

int SetFileCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const auto edits = EditsOf(arguments, err);
  return edits ? SetInFile(arguments.front(), *edits, out, err) : kUsageError;
}

int SetMouseCommand(Session& session, const std::vector<std::string>& arguments, bool full, std::ostream& out,
                    std::ostream& err) {
  const auto edits = EditsOf(arguments, err);
  if (!edits) return kUsageError;
  return full ? SetOnMouseWhole(session, *edits, out, err) : SetOnMouseTargeted(session, *edits, out, err);
}

void AddSetCommand(CLI::App& app, Command& command) {
  auto arguments = std::make_shared<std::vector<std::string>>();
  auto full = std::make_shared<bool>(false);
  std::string names;
  for (const std::string& name : SettingNames()) names += "\n  " + name;
  auto* set = app.add_subcommand(
      "set", "Edit settings by name in a profile FILE, or on the mouse without FILE, under the pages' rules");
  set->add_option("ARGS", *arguments, "[FILE] NAME=VALUE...; the names:" + names)->required();
  set->add_flag("--full", *full, "On the mouse: read and write the whole image, as Apply does, not only what changes");
  set->callback([&command, arguments, full] {
    if (SetNamesFile(*arguments)) {
      command = Without(Needs::File, [arguments] { return SetFileCommand(*arguments, std::cout, std::cerr); });
    } else {
      command = OnMouse(
          [arguments, full](Session& s) { return SetMouseCommand(s, *arguments, *full, std::cout, std::cerr); });
    }
  });
}

}  // namespace veltrax::ctl
