#pragma once
// What the window's accessibility works with, without the window: the
// window as a widget, the look of its language, the parts it is composed
// of, and its page navigation. The window builds one once its parts exist.

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "gui/skin/WindowLook.h"
#include "gui/window/Navigation.h"

namespace veltrax::gui {

class EngineerPage;
class FunctionMenuView;
class SkinnedPage;
class WindowChrome;

struct AccessibleWindow {
  QWidget& window;
  const WindowLook& look;
  std::array<SkinnedPage*, 4> pages;
  EngineerPage& engineer;
  WindowChrome& chrome;
  FunctionMenuView& menus;
  std::function<Page()> currentPage;
  std::function<bool()> pagesLocked;
  // What a page button does (any copy).
  std::function<void(Page)> showPage;

  int Language() const { return look.language; }
  QString Text(const char* id) const { return look.Text(id); }
  SkinnedPage* PageWidget(int number) const { return pages.at(static_cast<size_t>(number - 1)); }
};

}  // namespace veltrax::gui
