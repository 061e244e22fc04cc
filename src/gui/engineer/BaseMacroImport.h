#pragma once
// The engineer page's Btn_ImportBaseMacro: a macro area file chosen by the
// user becomes the macro working buffer (the base macro names follow) and
// is written to the mouse's seven base macro slots through the identity
// gate, then read back. What the mouse held is read and kept as a backup
// first; without it nothing is written. The button codes stay as they are.

#include <QObject>
#include <QPushButton>

#include "app/MacroAreaImport.h"
#include "gui/skin/PageContext.h"

namespace veltrax {
class DeviceRunner;
}

namespace veltrax::gui {

class BaseMacroImport : public QObject {
  Q_OBJECT

 public:
  BaseMacroImport(const PageContext& context, EditedImage image, DeviceRunner& runner, AreaImportBackup backup,
                  QPushButton* button);

  void Btn_ImportBaseMacroClick();

 signals:
  void HideMenusRequested();
  // The macro working buffer took the file: the pages show its names.
  void BufferReplaced();
  // The write of the working buffer's macro area ended: read back whole
  // (written), or not.
  void AreaWriteEnded(bool written);

 private:
  PageContext context_;
  EditedImage image_;
  DeviceRunner& runner_;
  AreaImportBackup backup_;
};

}  // namespace veltrax::gui
