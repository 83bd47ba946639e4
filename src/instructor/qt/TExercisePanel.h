#pragma once
#include <QWidget>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace karvelin {

class TExercise;
struct TExerciseResult;

// The exercise dock's content: the title and task, the trainee's progress
// (time, actions, elements named), and at the end the result, with buttons
// to name an element as faulty, to finish, and to save the result as a report.
class TExercisePanel : public QWidget {
  Q_OBJECT
 public:
  explicit TExercisePanel(QWidget* parent = nullptr);

  // Shows an exercise's title and task in a language ("ru"), or none.
  void SetExercise(const TExercise* exercise, const QString& language);
  void ShowProgress(const TExerciseResult& soFar);
  void ShowResult(const TExerciseResult& result);

  QLabel& Status() const { return *FStatus; }
  QPushButton& NameButton() const { return *FName; }
  QPushButton& FinishButton() const { return *FFinish; }
  QPushButton& ReportButton() const { return *FReport; }

  static QString ResultText(const TExerciseResult& result);
  // A task as the dock shows it: the lines of a paragraph flow together
  // (the file breaks them where its writer's editor did); blank lines part
  // paragraphs; a line that starts a list item ("- ", "* ", "1. ", "1) ")
  // starts a line of its own.
  static QString TaskHtml(const QString& task);

 signals:
  void nameRequested();
  void finishRequested();
  void reportRequested();

 private:
  QLabel* FTitle = nullptr;
  QTextBrowser* FTask = nullptr;
  QLabel* FStatus = nullptr;
  QPushButton* FName = nullptr;
  QPushButton* FFinish = nullptr;
  QPushButton* FReport = nullptr;
};

}  // namespace karvelin
