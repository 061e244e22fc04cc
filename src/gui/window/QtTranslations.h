#pragma once
// Qt's own texts (the file dialogs, the colour chooser, standard buttons)
// follow the window's language: Qt's Traditional Chinese catalogue
// (qtbase_zh_TW, Debian's qt6-translations-l10n) for language 2, Qt's own
// English for languages 1 and 3.

#include <QTranslator>
#include <memory>

namespace veltrax::gui {

class QtTranslations {
 public:
  // False when language 2's catalogue is not installed: Qt's dialogs then
  // stay in English.
  bool Apply(int language);

 private:
  std::unique_ptr<QTranslator> translator_;
};

}  // namespace veltrax::gui
