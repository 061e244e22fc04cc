#include "app/MouseSettings.h"

#include "image/FieldConversions.h"
#include "image/SectionChecks.h"
#include "settings/SettingEdits.h"

namespace veltrax {

Result<ImageState> EditedState(const DeviceImage& image, const std::vector<std::string>& edits) {
  ImageState state;
  state.workingImage = image;
  ImageToDataBuf(state);
  PageViews views;
  DataBufToUI(state.dataBuf, state.controls, views);
  for (const std::string& edit : edits) {
    if (Status done = ApplySettingEdit(state.controls, state.dataBuf, edit); !done) return done.error();
  }
  PagesToWorkingImage(state);
  return state;
}

MouseSettingsEdit EditMouseSettings(DeviceLink& link, const AcceptedIdentities& accepted,
                                    const std::vector<std::string>& edits) {
  MouseSettingsEdit result;
  const std::vector<MemorySpan> spans = PageSectionSpans();
  SpansRead read = OpenAndReadSpans(link, accepted, spans);
  result.read = read.outcome;
  result.identity = read.identity;
  if (read.outcome != ReadOutcome::Read) return result;
  result.before = read.image;
  Result<ImageState> edited = EditedState(read.image, edits);
  if (!edited) {
    result.refused = edited.error();
    (void)link.CloseTransaction();  // nothing was written
    return result;
  }
  result.repaired = edited.value().repaired;
  result.after = edited.value().workingImage;
  result.runs = ChangedChunkRuns(result.before, result.after, spans);
  if (result.runs.empty()) {
    result.write.outcome = WriteOutcome::Verified;
  } else {
    result.write = WriteSpansAndVerify(link, result.after, result.runs, TouchedSectionSpans(result.runs));
  }
  result.write.outcome = EndWrite(link, result.write.outcome);
  return result;
}

}  // namespace veltrax
