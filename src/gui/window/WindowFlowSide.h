#pragma once
// The window's side of the device flows, on the window's thread: what the
// flows ask of the pages goes out as signals, which the window hands to
// its pages; messages and file choices go to the page dialogs.

#include <QObject>
#include <filesystem>
#include <utility>

#include "app/FlowPages.h"
#include "gui/dialogs/PageDialogs.h"

namespace veltrax::gui {

class WindowFlowSide final : public QObject, public FlowPages, public FlowDialogs {
  Q_OBJECT

 public:
  // backupFolder: where the backups are, offered by the open dialog.
  WindowFlowSide(PageDialogs& dialogs, std::filesystem::path backupFolder)
      : dialogs_(dialogs), backupFolder_(std::move(backupFolder)) {}

  // FlowPages
  void SetPagesLocked(bool locked) override { emit PagesLockChanged(locked); }
  void HideMenus() override { emit HideMenusRequested(); }
  void Contribute(ImageState&) override { emit Contributing(); }
  void Receive(const ImageState&, PagesChange change) override { emit Received(change); }
  void RefreshPageViews(const DataBuf&, const EngineerControls&) override { emit PageViewsStale(); }

  // FlowDialogs
  void ShowMessage(const Message& message) override;
  std::optional<std::filesystem::path> ChooseSaveFile() override;
  std::optional<std::filesystem::path> ChooseOpenFile() override;

 signals:
  void PagesLockChanged(bool locked);
  void HideMenusRequested();
  // The pages are about to be written to the mouse.
  void Contributing();
  // A flow replaced the image: the pages show the new one.
  void Received(PagesChange change);
  // Every view of the image draws it anew.
  void PageViewsStale();

 private:
  PageDialogs& dialogs_;
  std::filesystem::path backupFolder_;
};

}  // namespace veltrax::gui
