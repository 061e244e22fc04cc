#include "TargetedSet.h"

#include <cstdio>
#include <ostream>

#include "ImageCommands.h"
#include "MouseRun.h"
#include "SettingChanges.h"
#include "app/MouseSettings.h"
#include "resources/BuiltInTexts.h"
#include "resources/LanguageTable.h"

namespace veltrax::ctl {
namespace {

std::string Addresses(const std::vector<uint16_t>& addresses) {
  std::string text;
  for (uint16_t a : addresses) text += (text.empty() ? "" : " ") + Hex(a, 3);
  return text;
}

void PrintRepairs(const SpansWrite& write, std::ostream& err) {
  int pass = 1;
  for (const std::vector<uint16_t>& rewritten : write.repairs) {
    err << "veltraxctl: repair pass " << pass++ << ": " << rewritten.size()
        << " byte(s) read back wrong, rewritten: " << Addresses(rewritten) << "\n";
  }
}

// The flows' message for a write that did not end verified ("Fail").
void SayFail(WriteOutcome outcome, std::ostream& err) {
  if (outcome == WriteOutcome::Verified || outcome == WriteOutcome::Unplugged) return;
  err << "veltraxctl: " << LoadLanguageTable(kEnglish).Text("Str109") << "\n";
}

}  // namespace

int SetOnMouseTargeted(Session& session, const std::vector<std::string>& edits, std::ostream& out, std::ostream& err) {
  if (!session.OpenMouse(err)) return 1;
  const MouseSettingsEdit set = EditMouseSettings(session.Link(), CliAcceptedIdentities(), edits);
  if (set.read != ReadOutcome::Read) {
    ExplainMouseRead(set.read, err);
    return 1;
  }
  if (set.refused) {
    err << "veltraxctl: " << set.refused->context << "\n";
    err << "veltraxctl: nothing changed\n";
    return 1;
  }
  for (const std::string& section : set.repaired) {
    err << "veltraxctl: note: the mouse's " << section << " failed its check; its built-in defaults go back\n";
  }
  PrintRepairs(set.write, err);
  if (set.write.outcome != WriteOutcome::Verified) {
    SayFail(set.write.outcome, err);
    return WriteResult(set.write.outcome, "the edited settings", out, err);
  }
  const auto changes = ChangedSettings(Describe(ShownState(set.before), 1), Describe(ShownState(set.after), 1));
  if (changes.empty()) out << "no setting changed\n";
  PrintChanges(changes, out);
  return 0;
}

}  // namespace veltrax::ctl
