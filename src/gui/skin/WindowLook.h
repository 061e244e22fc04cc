#pragma once
// What the pages show in: the texts, layout and font of the current
// language and the window's base size. The window sets it when the
// language changes; the pages read it.

#include <QSize>
#include <QString>

#include "gui/skin/LayoutLook.h"
#include "resources/LanguageTable.h"
#include "resources/LayoutTable.h"

namespace veltrax::gui {

struct WindowLook {
  int language = 1;
  LanguageTable texts;
  LayoutTable layout;
  QString fontName;  // the language's FontName
  QSize baseSize;    // the window on every page but the engineer page

  // The text of an id in the language.
  QString Text(const char* id) const { return FromUtf8Text(texts.Text(id)); }
};

}  // namespace veltrax::gui
