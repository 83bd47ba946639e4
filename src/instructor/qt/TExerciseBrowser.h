#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QDialogButtonBox;
class QLabel;
class QTextBrowser;
class QTreeWidget;

namespace karvelin {

class TElementCatalog;
class TExercise;

// The exercises of a folder (the installed ones), each with its title, what
// it trains and what it allows, read from the files' own lines in the
// program's language; the task of the one chosen below. Open (or a double
// click, or Enter) accepts the one chosen; the caller opens it. A file that
// is no good exercise is listed with its name and why, and cannot be chosen.
//
// What it trains is told from the lines a trainee may know (names to give,
// states to reach, the aids and the meter); the faults stay hidden.
class TExerciseBrowser : public QDialog {
  Q_OBJECT
 public:
  // Gives an exercise file's text (a sealed one opened), or false with why.
  using TReader = std::function<bool(const QString& path, std::string& text, QString& error)>;

  TExerciseBrowser(const QString& folder, const TElementCatalog& catalog, const QString& language,
                   const TReader& read, QWidget* parent = nullptr);

  // The file chosen; empty when none is.
  QString Chosen() const;
  QTreeWidget& List() const { return *FList; }

  // What an exercise trains, in a few words ("Finding a fault: name the
  // faulty element"); and what it allows ("aids on, meter: at most 12
  // readings").
  static QString Trains(const TExercise& exercise);
  static QString Allows(const TExercise& exercise);

 private:
  struct TEntry {
    QString Path, Title, Trains, Allows, TaskHtml, Error;
  };
  void Show(int row);

  std::vector<TEntry> FEntries;
  QLabel* FWhere = nullptr;
  QTreeWidget* FList = nullptr;
  QTextBrowser* FTask = nullptr;
  QDialogButtonBox* FButtons = nullptr;
};

}  // namespace karvelin
