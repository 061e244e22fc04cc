#pragma once
// Says something to the user of a screen reader without moving the focus:
// an empty, invisible-to-the-eye notification of the window that shows
// itself anew with each text, which assistive technology reads out.

#include <QString>
#include <QWidget>

namespace veltrax::gui {

class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* window);

  void Say(const QString& text);
  // What was said last (empty before anything was).
  const QString& LastSaid() const { return said_; }

 signals:
  void Said(const QString& text);

 private:
  QString said_;
};

}  // namespace veltrax::gui
