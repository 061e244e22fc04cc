#pragma once
// The window's own texts that the language tables lack, in the three
// languages (1 and 3 English, 2 Traditional Chinese): the status line's
// note on the simulated mouse and the question asked when the window is
// closed with settings not yet applied.

#include <QString>

namespace veltrax::gui {

struct WindowTexts {
  QString simulatedMouse;     // "(simulated mouse)"
  QString unappliedTitle;     // the question's title
  QString unappliedQuestion;  // settings differ from the mouse's: apply them before closing?
  QString discard;            // the button that closes without applying
};

const WindowTexts& WindowTextsOf(int language);

}  // namespace veltrax::gui
