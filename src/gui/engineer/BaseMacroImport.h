#pragma once
// The engineer page's Btn_ImportBaseMacro: a macro area file chosen by the
// user becomes the macro working buffer (the base macro names follow) and
// is written to the mouse's seven base macro slots through the identity
// gate, then read back. The button codes stay as they are.

#include <QObject>
#include <QPushButton>

#include "gui/skin/PageContext.h"

namespace veltrax {
class DeviceRunner;
}

namespace veltrax::gui {

class BaseMacroImport : public QObject {
  Q_OBJECT

 public:
  BaseMacroImport(const PageContext& context, EditedImage image, DeviceRunner& runner, QPushButton* button);

  void Btn_ImportBaseMacroClick();

 signals:
  void HideMenusRequested();
  // The macro working buffer took the file: the pages show its names.
  void BufferReplaced();
  // The mouse holds the working buffer's macro area.
  void AreaWritten();

 private:
  PageContext context_;
  EditedImage image_;
  DeviceRunner& runner_;
};

}  // namespace veltrax::gui
