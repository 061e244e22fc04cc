#include "SetCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "Backups.h"
#include "FlowRun.h"
#include "ImageCommands.h"
#include "SettingChanges.h"
#include "TargetedSet.h"
#include "base/FileIo.h"
#include "image/FieldConversions.h"
#include "image/ProfileFile.h"
#include "image/SectionChecks.h"
#include "settings/SettingEdits.h"

namespace veltrax::ctl {
namespace {

bool IsEdit(const std::string& argument) { return argument.find('=') != std::string::npos; }

// "name: old -> new" for every setting the edits changed.
void PrintChanged(const DeviceImage& before, const DeviceImage& after, std::ostream& out) {
  const auto changes = ChangedSettings(Describe(ShownState(before), 1), Describe(ShownState(after), 1));
  if (changes.empty()) out << "no setting changed\n";
  PrintChanges(changes, out);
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

int SetInFile(Session& session, const std::string& file, const std::vector<std::string>& edits, std::ostream& out,
              std::ostream& err) {
  const Result<DeviceImage> image = ReadProfileFile(file);
  if (!image) {
    err << "veltraxctl: " << image.error().context << "\n";
    return 1;
  }
  FlowRun run(session, err);
  ImageState& state = run.flows.State();
  state.workingImage = image.value();
  ImageToDataBuf(state);
  if (!state.repaired.empty()) {
    err << "veltraxctl: " << file << ": " << state.repaired.front()
        << " fails its check; the window would show its built-in defaults. Nothing changed\n";
    return 1;
  }
  DataBufToUI(state.dataBuf, state.controls, run.pages);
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
  FlowRun run(session, err);
  const ReadOutcome read = run.Ran(run.flows.ReadDevInfo()).read;
  if (read != ReadOutcome::Read) {
    ExplainRead(read, err);
    return 1;
  }
  ImageState& state = run.flows.State();
  for (const std::string& section : state.repaired) {
    err << "veltraxctl: note: the mouse's " << section << " failed its check; its built-in defaults go back\n";
  }
  const DeviceImage before = state.workingImage;
  if (!KeepBackup(session, before, "set", out, err)) return 1;
  if (!ApplyAll(state, edits, err)) return 1;
  const WriteOutcome written = run.Ran(run.flows.DownloadParameter()).write;
  if (written != WriteOutcome::Verified) return WriteResult(written, "the edited settings", out, err);
  PrintChanged(before, state.workingImage, out);
  return 0;
}

}  // namespace

int SetCommand(Session& session, const std::vector<std::string>& arguments, bool full, std::ostream& out,
               std::ostream& err) {
  const bool hasFile = !arguments.empty() && !IsEdit(arguments.front());
  const std::vector<std::string> edits(arguments.begin() + (hasFile ? 1 : 0), arguments.end());
  if (edits.empty()) {
    err << "veltraxctl: set needs at least one NAME=VALUE\n";
    return 2;
  }
  for (const std::string& edit : edits) {
    if (!IsEdit(edit)) {
      err << "veltraxctl: \"" << edit << "\" is no NAME=VALUE; only the first argument may name a file\n";
      return 2;
    }
  }
  if (hasFile) return SetInFile(session, arguments.front(), edits, out, err);
  return full ? SetOnMouseWhole(session, edits, out, err) : SetOnMouseTargeted(session, edits, out, err);
}

void AddSetCommand(CLI::App& app, std::function<int(Session&)>& command) {
  auto arguments = std::make_shared<std::vector<std::string>>();
  auto full = std::make_shared<bool>(false);
  std::string names;
  for (const std::string& name : SettingNames()) names += "\n  " + name;
  auto* set = app.add_subcommand(
      "set", "Edit settings by name in a profile FILE, or on the mouse without FILE, under the pages' rules");
  set->add_option("ARGS", *arguments, "[FILE] NAME=VALUE...; the names:" + names)->required();
  set->add_flag("--full", *full, "On the mouse: read and write the whole image, as Apply does, not only what changes");
  set->callback([&command, arguments, full] {
    command = [arguments, full](Session& s) { return SetCommand(s, *arguments, *full, std::cout, std::cerr); };
  });
}

}  // namespace veltrax::ctl
