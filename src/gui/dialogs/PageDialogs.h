#pragma once
// The dialogs the pages open on the window: the user's conversations (the
// real dialogs, or in tests answers given instead of a user) and the
// window's message dialog in the language's font.

#include <QString>
#include <memory>

#include "gui/dialogs/UserDialogs.h"
#include "gui/skin/WindowLook.h"

namespace veltrax::gui {

class PageDialogs {
 public:
  explicit PageDialogs(const WindowLook& look) : look_(look) {}

  void Set(std::unique_ptr<UserDialogs> dialogs) { dialogs_ = std::move(dialogs); }
  UserDialogs& User() const { return *dialogs_; }
  // The window's message dialog, in the language's font.
  void ShowMessageText(const QString& text) const { dialogs_->ShowMessage(text, look_.fontName); }

 private:
  const WindowLook& look_;
  std::unique_ptr<UserDialogs> dialogs_;
};

}  // namespace veltrax::gui
