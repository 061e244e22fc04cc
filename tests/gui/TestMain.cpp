// The widget tests need one QApplication for the whole run, and data and
// state folders of their own: the window creates its macro library and its
// backups there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "gui/accessibility/SkinnedAccessible.h"

int main(int argc, char** argv) {
  // Test discovery runs the program without the test's environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  // The window applies pointer settings: never to the user's desktop or
  // settings file, always to GSettings' memory and a folder of the run's own.
  qputenv("GSETTINGS_BACKEND", "memory");
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  // The backups the window keeps before each wholesale write, too.
  QTemporaryDir state;
  qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
  QApplication app(argc, argv);
  veltrax::gui::InstallAccessibleFactory();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
