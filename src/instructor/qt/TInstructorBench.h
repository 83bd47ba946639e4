#pragma once
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "TExerciseAttempt.h"
#include "TScriptPlayback.h"
#include "TSubscription.h"

class QAction;
class QDockWidget;

namespace karvelin {

class TActionRecorder;
class TBenchSession;
class TExercise;
class TExerciseMarker;
class TExercisePanel;
class TScriptPlayer;
class TSessionContext;
class TTimingRecorder;
class TWorkspace;

// The instructor's bench in the desktop program, wired into the workspace:
// the timing chart dock, the exercise dock with File → Open exercise, naming
// an element as faulty (the sheet's context menu, the element details and
// the exercise dock), the result and its report; File → Save actions and
// File → Play script with pause, step and stop. The attempt at an exercise
// (TExerciseAttempt) and a played script (TScriptPlayback) do the work; the
// bench gives them each session's parts and the user's commands and
// dialogs.
//
// The trainee's window has no instructor's panel; the instructor's has one,
// in the Instructor menu.
//
// An exercise with `aids: off` withholds the aids while it is open: the
// current paths, the relay marks, the element details and the sheet's
// tooltips are off and cannot be turned on; closing the exercise (a restart,
// or another exercise) gives them back as they were.
class TInstructorBench : public QObject {
  Q_OBJECT
 public:
  using TRole = TExerciseAttempt::TRole;
  TInstructorBench(TWorkspace& workspace, TRole role);
  ~TInstructorBench() override;

  // The session's parts (null between sessions).
  TTimingRecorder* Recorder() const;
  TActionRecorder* Actions() const;
  TScriptPlayer* Player() const;
  TExerciseMarker* Marker() const;
  TExercisePanel& ExercisePanel() const { return *FExercisePanel; }
  QDockWidget& ExerciseDock() const { return *FExerciseDock; }
  const TExercise* Exercise() const { return FAttempt.Exercise(); }

  // Starts an exercise: a fresh session, its faults and setup played at
  // once, the trainee's turn from then on. False with a message when the
  // file cannot be read or is not a good exercise. A sealed exercise is
  // opened with the training centre's exercise key.
  bool OpenExercise(const QString& path, QString& error);
  // Opens an exercise the user chose (a running attempt asks first), saying
  // in a message box what went wrong.
  void OpenExerciseFile(const QString& path);
  // Lists the exercises of a folder (File → Browse exercises lists the
  // installed ones) and opens the one chosen, as OpenExerciseFile does.
  void BrowseExercises(const QString& folder);
  std::string RunInstructorCommand(const std::string& command) { return FAttempt.RunInstructorCommand(command); }
  void NameElement(const QString& element) { FAttempt.Name(element.toStdString()); }
  bool Nameable(const std::string& element) const { return FAttempt.Nameable(element); }
  TRole Role() const { return FAttempt.Role(); }
  bool AidsWithheld() const { return FAttempt.AidsWithheld(); }
  bool AidWithheld(std::string_view aid) const { return FAttempt.AidWithheld(aid); }
  void FinishExercise() { FAttempt.Finish(); }
  bool AttemptRunning() const { return FAttempt.Running(); }
  // Whether the running attempt may be given up: asks the trainee when one
  // runs.
  bool MayLeaveAttempt();
  bool SaveReport(const QString& path, const QString& trainee, QString& error) const {
    return FAttempt.SaveReport(path, trainee, error);
  }
  bool SaveActions(const QString& path, QString& error) const { return FAttempt.SaveActions(path, error); }
  // Plays a script in the window from now, on the running clock.
  bool PlayScript(const QString& path, QString& error);
  void SetPlaybackPaused(bool paused) { FPlayback.SetPaused(paused); }
  bool PlaybackPaused() const { return FPlayback.Paused(); }
  void StepPlayback() { FPlayback.Step(); }
  void StopPlayback() { FPlayback.Stop(); }

 private:
  // An exercise file's text, a sealed one opened with this computer's key.
  static bool ReadExercise(const QString& path, std::string& text, QString& error);
  // The session's parts, made when first needed.
  TBenchSession& Session(TSessionContext& context);
  void BeginSession();
  void EndSession();
  void ShowOpened();
  void ShowClosed();
  void ShowResult(const TExerciseResult& result);
  void UpdatePlaybackActions();
  void UpdateNameAction();
  enum class TFileUse { OpenExercise, Open, Save };
  // Asks for a file to open or to save (suggesting `name`), hands it to `act`
  // and shows what went wrong under the title `failure`.
  void AskFile(TFileUse use, const QString& title, const QString& name, const QString& filter, const QString& failure,
               const std::function<bool(const QString&, QString&)>& act);
  void AskOpenExercise();
  void AskBrowseExercises();
  void AskSaveActions();
  void AskPlayScript();
  void AskName();
  void AskSaveReport();
  bool eventFilter(QObject* watched, QEvent* event) override;

  TWorkspace& FWorkspace;
  TExerciseAttempt FAttempt;
  TScriptPlayback FPlayback;
  std::unique_ptr<TBenchSession> FSession;
  TSubscription FSelectionTold;
  // The session's board tells its clicks (as the trainee's actions).
  QMetaObject::Connection FClickWatch;
  TExercisePanel* FExercisePanel = nullptr;
  QDockWidget* FExerciseDock = nullptr;
  QDockWidget* FChartDock = nullptr;
  QDockWidget* FPanelDock = nullptr;
  QAction* FPauseAction = nullptr;
  QAction* FStepAction = nullptr;
  QAction* FStopAction = nullptr;
  QAction* FNameAction = nullptr;
  QString FTrainee;
};

}  // namespace karvelin
