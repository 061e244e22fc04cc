#pragma once
// What a screen reader hears for the controls whose captions the skin's
// pictures carry (or that have none), and the window's announcements, in
// the three languages (1 and 3 English, 2 Traditional Chinese; language 3
// says CPI for DPI). The words match the pictures' own captions.

#include <QString>
#include <array>

namespace veltrax::gui {

struct AccessibleTexts {
  // Window furniture and key page
  QString minimise;
  QString close;
  QString website;
  QString keyLabel;      // "Button %1: %2"
  QString functionMenu;  // the main function menu of button %1
  // Advanced page
  QString levelCount;
  QString currentLevel;  // "%1 current" for a level's tick
  QString levelColor;    // "%1 colour: %2"
  QString fireShots;
  QString fireInterval;
  QString pointerSpeed;
  QString doubleClick;
  QString scrollLines;
  QString precision;
  QString screenPerNotch;
  std::array<QString, 7> colorNames;  // the named colours, in their table's order
  // Light page: each pair's title and its two sides
  QString ledPower;
  QString ledSwitch;
  QString modeSwitch;
  QString rememberMode;
  QString brightness;
  QString on;
  QString off;
  QString save;
  QString noSave;
  QString full;
  QString half;
  QString choice;  // "%1: %2", a pair's title and one side
  QString mode;    // "Mode %1", a light effect
  QString lightSpeed;
  QString ledCount;
  QString modeA;
  QString modeB;
  // Macro page
  QString library;
  QString events;
  QString recordDelay;
  QString defaultDelay;
  QString noDelay;
  QString releaseStop;
  QString releaseContinue;
  QString contextMenu;  // the context panels
  // Announcements
  QString busy;  // the loading window is up
  QString readDone;
  QString writeVerified;
  QString profileSaved;
  QString profileLoaded;
};

const AccessibleTexts& AccessibleTextsOf(int language);

}  // namespace veltrax::gui
