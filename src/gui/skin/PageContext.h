#pragma once
// What a page of the window works with, without the window: the look of the
// language, the skin's pictures and the dialogs. The window owns each part;
// a page is given the session state it edits beside this, and tells the
// window of its changes by its own signals.

#include <QString>
#include <functional>

#include "gui/dialogs/PageDialogs.h"
#include "gui/skin/Skin.h"
#include "gui/skin/WindowLook.h"
#include "image/ImageState.h"

namespace veltrax::gui {

struct PageContext {
  const WindowLook& look;
  Skin& skin;
  PageDialogs& dialogs;

  QString Text(const char* id) const { return look.Text(id); }
  void ShowMessageText(const QString& text) const { dialogs.ShowMessageText(text); }
};

// The image the pages edit, as the device flows hold it; they start after
// the pages.
using EditedImage = std::function<ImageState&()>;

}  // namespace veltrax::gui
