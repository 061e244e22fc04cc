#include "MouseRun.h"

#include <unistd.h>

#include <ostream>

#include "app/FlowMessages.h"
#include "image/FieldConversions.h"
#include "image/PageViews.h"
#include "image/SectionChecks.h"
#include "resources/BuiltInTexts.h"
#include "resources/GlobalOptions.h"

namespace veltrax::ctl {
AcceptedIdentities CliAcceptedIdentities() {
  auto options = LoadGlobalOptions();
  if (!options) return AcceptedIdentitiesOf();
  return AcceptedIdentitiesOf({options.value().revManuId, options.value().revProId});
}

MouseRun::MouseRun(Session& session, std::ostream& err)
    : link_(session.Link()),
      err_(err),
      progress_(::isatty(STDERR_FILENO)),
      texts_(LoadLanguageTable(kEnglish)),
      accepted_(CliAcceptedIdentities()) {
  link_.SetProgress(this);
}

MouseRun::~MouseRun() {
  link_.SetProgress(nullptr);
  ClearProgress();
}

ReadOutcome MouseRun::Read(ImageState& state) {
  const IdentifyRead found = IdentifyAndRead(link_, accepted_);
  if (auto message = ReadMessage(found.outcome, texts_)) Say(*message);
  if (found.outcome != ReadOutcome::Read) return found.outcome;
  state.workingImage = found.image.image;
  ImageToDataBuf(state);
  PageViews views;
  DataBufToUI(state.dataBuf, state.controls, views);
  return ReadOutcome::Read;
}

WriteOutcome MouseRun::Write(const DeviceImage& image) {
  const WriteOutcome outcome = GateAndWrite(link_, image);
  if (auto message = WriteMessage(outcome, texts_)) Say(*message);
  return outcome;
}

WriteOutcome MouseRun::RestoreDefault(int n) {
  const WriteOutcome outcome = veltrax::RestoreDefault(link_, n);
  if (auto message = WriteMessage(outcome, texts_)) Say(*message);
  return outcome;
}

void MouseRun::Say(const Message& message) {
  ClearProgress();
  std::string text = message.text;
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  err_ << "veltraxctl: " << text << "\n";
}

void MouseRun::ChunkDone(int done, int total) {
  if (progress_) err_ << "\r" << done << "/" << total << std::flush;
}

void MouseRun::ClearProgress() {
  if (progress_) err_ << "\r\033[K" << std::flush;
}

void ExplainRead(ReadOutcome outcome, std::ostream& err) {
  switch (outcome) {
    case ReadOutcome::NoAnswer:
      err << "veltraxctl: the mouse does not answer\n";
      break;
    case ReadOutcome::NoMarker:
      err << "veltraxctl: the device answered without the VELTRAX identity marker\n";
      break;
    case ReadOutcome::WrongModel:
      err << "veltraxctl: the mouse is not a served model\n";
      break;
    case ReadOutcome::ReadFailed:
      err << "veltraxctl: the mouse refused the read or left a chunk unanswered twice\n";
      break;
    case ReadOutcome::Unplugged:
      err << "veltraxctl: the mouse was unplugged during the read\n";
      break;
    case ReadOutcome::IdentityRejected:
    case ReadOutcome::Read:
      break;
  }
}

void ExplainMouseRead(ReadOutcome outcome, std::ostream& err) {
  if (outcome == ReadOutcome::IdentityRejected) {
    err << "veltraxctl: " << LoadLanguageTable(kEnglish).Text("Str107") << "\n";
    return;
  }
  ExplainRead(outcome, err);
}

int WriteResult(WriteOutcome outcome, const std::string& what, std::ostream& out, std::ostream& err) {
  switch (outcome) {
    case WriteOutcome::Verified:
      out << what << " written to the mouse and verified\n";
      return 0;
    case WriteOutcome::GateFailed:
      err << "veltraxctl: the mouse refused the transaction; nothing written\n";
      break;
    case WriteOutcome::WriteRefused:
      err << "veltraxctl: the mouse refused the write; nothing written\n";
      break;
    case WriteOutcome::Unverified:
      err << "veltraxctl: the mouse does not hold " << what << "\n";
      break;
    case WriteOutcome::EndRefused:
      err << "veltraxctl: the mouse may not hold " << what << "\n";
      break;
    case WriteOutcome::Unplugged:
      err << "veltraxctl: the mouse was unplugged during the write; it may hold part of " << what << "\n";
      break;
    case WriteOutcome::NotBackedUp:
      err << "veltraxctl: no backup of the mouse's configuration; nothing written\n";
      break;
    case WriteOutcome::NoDevice:
      break;
  }
  return 1;
}

}  // namespace veltrax::ctl
