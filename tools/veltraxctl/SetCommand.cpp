#include "SetCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <optional>

#include "MouseRun.h"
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

bool SetNamesFile(const std::vector<std::string>& arguments) { return !arguments.empty() && !IsEdit(arguments.front()); }

std::string Joined(const std::vector<std::string>& edits) {
  std::string text;
  for (const std::string& edit : edits) text += (text.empty() ? "" : " ") + edit;
  return text;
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

int SetInFile(const std::string& file, const std::vector<std::string>& edits, std::ostream& out,
              std::ostream& err) {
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
  out << file << ": " << Joined(edits) << "\n";
  return 0;
}

int SetOnMouse(Session& session, const std::vector<std::string>& edits, std::ostream& out, std::ostream& err) {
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
  if (!ApplyAll(state, edits, err)) return 1;
  PagesToWorkingImage(state);
  return WriteResult(run.Write(state.workingImage), Joined(edits), out, err);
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

int SetMouseCommand(Session& session, const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err) {
  const auto edits = EditsOf(arguments, err);
  return edits ? SetOnMouse(session, *edits, out, err) : kUsageError;
}

void AddSetCommand(CLI::App& app, Command& command) {
  auto arguments = std::make_shared<std::vector<std::string>>();
  std::string names;
  for (const std::string& name : SettingNames()) names += "\n  " + name;
  auto* set = app.add_subcommand(
      "set", "Edit settings by name in a profile FILE, or on the mouse without FILE, under the pages' rules");
  set->add_option("ARGS", *arguments, "[FILE] NAME=VALUE...; the names:" + names)->required();
  set->callback([&command, arguments] {
    if (SetNamesFile(*arguments)) {
      command = Without(Needs::File, [arguments] { return SetFileCommand(*arguments, std::cout, std::cerr); });
    } else {
      command = OnMouse([arguments](Session& s) { return SetMouseCommand(s, *arguments, std::cout, std::cerr); });
    }
  });
}

}  // namespace veltrax::ctl
