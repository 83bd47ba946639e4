#pragma once
#include <QDialog>
#include <QImage>
#include <QList>

class QAction;
class QTextBrowser;

namespace karvelin {

// The built-in guide: what the circuit is for, how to throw the point, what
// every colour, frame, fill, lamp and picture means (a legend cut from the
// sheet as the program itself draws it, in the states it explains), the
// workspace's aids and every shortcut, read from the actions themselves.
class THelpWindow : public QDialog {
  Q_OBJECT
 public:
  THelpWindow(const QList<QAction*>& actions, QWidget* parent = nullptr);

  // The legend's pictures, by name ("relay-fed", "contact-moving", ...).
  static QList<QPair<QString, QImage>> LegendPictures();
  QTextBrowser* Browser() const { return FBrowser; }

 private:
  QString Html(const QList<QAction*>& actions) const;
  QTextBrowser* FBrowser;
};

}  // namespace karvelin
