#include "gui/dialogs/UserDialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "gui/dialogs/MessageDialog.h"
#include "gui/engineer/PasswordDialog.h"

namespace veltrax::gui {

void WidgetDialogs::ShowMessage(const QString& text, const QString& fontName) {
  MessageDialog dialog(parent_, text, fontName, pictures_);
  dialog.exec();
}

void WidgetDialogs::ShowPlainMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent_);
  box.exec();
}

std::optional<QString> WidgetDialogs::AskPassword() {
  PasswordDialog dialog(parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Code();
}

std::optional<QString> WidgetDialogs::PickSaveFile(const QString& filter) {
  // The program's files end in ".bin": the dialog adds it to a name without
  // it, so that it asks before the file really written is replaced.
  QFileDialog dialog(parent_, QString(), QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("bin"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

std::optional<QString> WidgetDialogs::PickOpenFile(const QString& filter) {
  const QString path = QFileDialog::getOpenFileName(parent_, QString(), QString(), filter);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

std::optional<QString> WidgetDialogs::PickProfileFile(const QString& filter, const QString& place) {
  QFileDialog dialog(parent_, QString(), QString(), filter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  QDir().mkpath(place);  // the program's own folder, so that the place leads somewhere
  QList<QUrl> places = dialog.sidebarUrls();
  places.append(QUrl::fromLocalFile(place));
  dialog.setSidebarUrls(places);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

std::optional<QColor> WidgetDialogs::PickColor(const QColor& initial) {
  const QColor chosen = QColorDialog::getColor(initial, parent_);
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

CloseChoice WidgetDialogs::AskBeforeClose(const CloseQuestion& question) {
  QMessageBox box(QMessageBox::Question, question.title, question.text, QMessageBox::NoButton, parent_);
  QPushButton* apply = box.addButton(question.apply, QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(question.discard, QMessageBox::DestructiveRole);
  box.addButton(question.cancel, QMessageBox::RejectRole);
  box.setDefaultButton(apply);
  box.exec();
  if (box.clickedButton() == apply) return CloseChoice::Apply;
  if (box.clickedButton() == discard) return CloseChoice::Discard;
  return CloseChoice::Cancel;
}

}  // namespace veltrax::gui
