#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "TBrokerLink.h"
#include "TSessionContext.h"

class QAction;
class QDockWidget;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace karvelin {

class TExercise;
class TExercisePanel;
class TStationNode;
class TWorkspace;
struct TExerciseResult;

// The desktop program as a trainee's station in a class. File → Join a
// class… (or the command line) connects it to the class's broker with the
// station engine the headless stations run, lending it the main window: the
// console sees the station come and go (its last will), its lamps and point,
// and can open its sheet; an exercise the instructor pushes is taken up in
// the window on a fresh session, as opening an exercise does, and shown in
// the Class dock with its task, progress and result; the instructor's
// freeze holds the window still, their messages show above the sheet
// without stopping the work. Results go through the station's persistent
// outbox, and are recorded once.
//
// While in the class the instructor sets the work: the trainee does not
// restart, open an exercise, play a script or pause the clock; the aids an
// exercise withholds are withheld.
class TTraineeStation : public QObject {
  Q_OBJECT
 public:
  // `selfStudy`: the dock of the trainee's own exercises, put away in a class.
  TTraineeStation(TWorkspace& workspace, QDockWidget* selfStudy);
  ~TTraineeStation() override;

  // Joins the class (a fresh session of the window, asking first if an
  // exercise of the trainee's own is running). False with `error` in words
  // when the station cannot even start (no CA file, a bad host); a refusal by
  // the broker comes later, in the Class dock.
  bool Join(const TClassCredentials& credentials, const QString& trainee, QString& error);
  void Leave();
  bool Joined() const { return FNode != nullptr; }
  // The join dialog, with the remembered details and `given` over them
  // (fields left empty are not given); joins when the trainee says so.
  void AskJoin(const TClassCredentials& given = {}, const QString& credentialsFile = {}, const QString& trainee = {});
  // Joins at once from the command line when a credentials file says it
  // all (the rest given over it); asks for the details otherwise, or when
  // joining fails.
  void JoinAtStart(const TClassCredentials& given, const QString& credentialsFile, const QString& trainee);

  // Keeps the results owed in `folder` instead of the user's data folder
  // (tests); before Join.
  void KeepResultsIn(const QString& folder) { FOutboxFolder = folder; }
  TStationNode* Node() const { return FNode.get(); }
  TExercisePanel& ExercisePanel() const { return *FExercisePanel; }
  // The instructor's message shown above the sheet; empty when none.
  QString ShownMessage() const;
  QDockWidget* MessageBar() const { return FBanner; }
  QDockWidget* ClassDock() const { return FDock; }
  bool Frozen() const { return FFrozen; }

 private:
  // The engine's window, lent afresh for each exercise.
  void Lend();
  void Follow();
  void ShowMessage(const QString& text);
  // The bar above the sheet: the freeze, and the message not yet seen.
  void ShowBanner();
  void ShowConnection();
  void SetFrozen(bool frozen);
  void ShowExercise();
  void WithholdAids(const TExercise* exercise);
  void SetWorkActions(bool enabled);
  void AskName();
  void NameElement(const std::string& element);
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Whether the class's exercise takes what the trainee names now.
  bool ClassNaming() const;
  // Tells the session's panels when that changed.
  void TellNaming();

  TWorkspace& FWorkspace;
  std::unique_ptr<TStationNode> FNode;
  TClassCredentials FCredentials;
  QString FOutboxFolder;
  TSessionContext::TNaming FOwnNaming;  // who named before the class
  bool FNamingTold = false;
  bool FRestarting = false;  // the station's own restart of the window
  bool FConnected = false;
  QString FRefused;
  bool FFrozen = false;
  std::string FShownAttempt;  // the attempt the dock shows
  bool FResultShown = false;
  QAction* FJoinAction = nullptr;
  QAction* FLeaveAction = nullptr;
  QDockWidget* FSelfStudy;
  QDockWidget* FDock = nullptr;
  QLabel* FConnection = nullptr;
  QPushButton* FJoinButton = nullptr;
  TExercisePanel* FExercisePanel = nullptr;
  QListWidget* FMessages = nullptr;
  QDockWidget* FBanner = nullptr;
  QLabel* FBannerText = nullptr;
  QLabel* FBannerFrozen = nullptr;
  QPushButton* FBannerSeen = nullptr;
  bool FMessageSeen = true;
  QTimer* FFollow = nullptr;
};

}  // namespace karvelin
