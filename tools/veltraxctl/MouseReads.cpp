#include "MouseReads.h"

#include <ostream>

#include "FlowRun.h"
#include "image/DefaultImages.h"
#include "resources/BuiltInTexts.h"
#include "resources/GlobalOptions.h"
#include "resources/LanguageTable.h"

namespace veltrax::ctl {

AcceptedIdentities CliAcceptedIdentities() {
  AcceptedIdentities accepted;
  const DeviceImage& reference = DefaultImage(1);
  accepted.defaultImage = {reference[kIdentityAddress], reference[kIdentityAddress + 1]};
  if (auto options = LoadGlobalOptions()) accepted.reserve = {options.value().revManuId, options.value().revProId};
  return accepted;
}

void ExplainMouseRead(ReadOutcome outcome, std::ostream& err) {
  if (outcome == ReadOutcome::IdentityRejected) {
    err << "veltraxctl: " << LoadLanguageTable(kEnglish).Text("Str107") << "\n";
    return;
  }
  ExplainRead(outcome, err);
}

}  // namespace veltrax::ctl
