#pragma once
// The engineer page's Btn_ImportBaseMacro: a macro area file chosen by the
// user becomes the macro working buffer (the base macro names follow) and
// is written to the mouse's seven base macro slots through the identity
// gate, then read back. The button codes stay as they are.

#include <QObject>
#include <QPushButton>

namespace veltrax::gui {

class MainWindow;

class BaseMacroImport : public QObject {
  Q_OBJECT

 public:
  BaseMacroImport(MainWindow& window, QPushButton* button);

  void Btn_ImportBaseMacroClick();

 private:
  MainWindow& window_;
};

}  // namespace veltrax::gui
