#pragma once
// The captions of the window's skinned buttons: the hovered button rolls
// its caption (see RollingCaption.h). A page sets its buttons' captions and
// starts and ends the rolling of its own buttons through this.

#include <QString>

namespace veltrax::gui {

class SkinButton;

class ButtonCaptions {
 public:
  virtual ~ButtonCaptions() = default;
  // One button's caption; a hovered button keeps rolling the new one.
  virtual void SetButtonCaption(SkinButton* button, const QString& caption) = 0;
  // A key label whose menu opens: normal picture, its caption back.
  virtual void EndKeyLabelHover(SkinButton* key) = 0;
  // Restarts the rolling caption on a button (after a language switch, or a
  // page's own button entered).
  virtual void RestartRolling(SkinButton* button) = 0;
  // A page's own button left: its caption stops rolling and is whole again.
  virtual void EndRolling(SkinButton* button) = 0;
};

}  // namespace veltrax::gui
