#pragma once
// The plain operations on the open mouse, from a shell: the image read
// into the engineer controls' state, an image written and verified, with
// transfer progress on a terminal and what the window would tell the user
// on stderr.

#include <iosfwd>
#include <string>

#include "Session.h"
#include "app/FlowPages.h"
#include "app/MouseExchanges.h"
#include "image/ImageState.h"
#include "resources/LanguageTable.h"

namespace veltrax::ctl {

class MouseRun final : public TransferProgress {
 public:
  // English texts; the reserve identity pair of the built-in options.
  MouseRun(Session& session, std::ostream& err);
  ~MouseRun() override;
  MouseRun(const MouseRun&) = delete;
  MouseRun& operator=(const MouseRun&) = delete;

  // Identifies the mouse and reads its image into state, through the
  // section checks onto the controls; a read that failed changes nothing.
  ReadOutcome Read(ImageState& state);
  // Writes the image and reads it back.
  WriteOutcome Write(const DeviceImage& image);
  WriteOutcome RestoreDefault(int n);

  // "veltraxctl: " and the text, on stderr.
  void Say(const Message& message);
  void Say(std::string_view id, const std::string& more = {}) {
    Say({std::string(id), more.empty() ? texts_.Text(id) : texts_.Text(id) + "\n" + more});
  }

  void ChunkDone(int done, int total) override;

 private:
  void ClearProgress();

  DeviceLink& link_;
  std::ostream& err_;
  bool progress_;
  LanguageTable texts_;
  AcceptedIdentities accepted_;
};

// Why a read did not happen, for the outcomes the window says nothing of.
void ExplainRead(ReadOutcome outcome, std::ostream& err);
// The exit status of a write, with what was written or why not.
int WriteResult(WriteOutcome outcome, const std::string& what, std::ostream& out, std::ostream& err);

}  // namespace veltrax::ctl
