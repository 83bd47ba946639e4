#pragma once
#include <functional>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <string>

class QAction;
class QDockWidget;

namespace karvelin {

class TActionRecorder;
class TExercise;
class TExerciseMarker;
class TExercisePanel;
class TScriptPlayer;
class TTimingChartPanel;
class TTimingRecorder;
class TWorkspace;
struct TExerciseResult;

// The instructor's bench in the desktop program: the timing chart dock, the
// exercise dock with File → Open exercise, naming an element as faulty (the
// sheet's context menu, the element details and the exercise dock), the
// result and its report; File → Save actions and File → Play script with
// pause, step and stop. Everything that follows the model is made afresh for
// each session of the workspace.
//
// The trainee's window has no instructor's panel and plays no script that
// sets or repairs a fault: an exercise's faults come from its file only. In
// the instructor's window, every fault set or repaired while an exercise is
// open (from the panel or a played script) is recorded in its result.
//
// An exercise with `aids: off` withholds the aids while it is open: the
// current paths, the relay marks, the element details and the sheet's
// tooltips are off and cannot be turned on; closing the exercise (a restart,
// or another exercise) gives them back as they were.
class TInstructorBench : public QObject {
  Q_OBJECT
 public:
  enum class TRole { Trainee, Instructor };
  TInstructorBench(TWorkspace& workspace, TRole role);
  ~TInstructorBench() override;

  // The session's parts (null between sessions).
  TTimingRecorder* Recorder() const;
  TActionRecorder* Actions() const;
  TScriptPlayer* Player() const;
  TExerciseMarker* Marker() const;
  TExercisePanel& ExercisePanel() const { return *FExercisePanel; }
  const TExercise* Exercise() const { return FExercise.get(); }

  // Starts an exercise: a fresh session, its faults and setup played at
  // once, the trainee's turn from then on. False with a message when the
  // file cannot be read or is not a good exercise. A sealed exercise is
  // opened with the training centre's exercise key.
  bool OpenExercise(const QString& path, QString& error);
  // Opens an exercise the user chose (a running attempt asks first), saying
  // in a message box what went wrong.
  void OpenExerciseFile(const QString& path);
  // Runs an instructor's command (`fault NAME KIND`, `repair NAME`, `repair
  // all`) in the window now; what went wrong, or nothing.
  std::string RunInstructorCommand(const std::string& command);
  void NameElement(const QString& element);
  // Whether the trainee can name an element: one the circuit can fail.
  bool Nameable(const std::string& element) const;
  TRole Role() const { return FRole; }
  bool AidsWithheld() const { return FAidsBefore.has_value(); }
  // One aid withheld by the open exercise: paths, marks, details or tips.
  bool AidWithheld(std::string_view aid) const;
  void FinishExercise();
  // An exercise is open and its attempt not finished.
  bool AttemptRunning() const;
  // Whether the running attempt may be given up: asks the trainee when one
  // runs.
  bool MayLeaveAttempt();
  bool SaveReport(const QString& path, const QString& trainee, QString& error) const;
  bool SaveActions(const QString& path, QString& error) const;
  // Plays a script in the window from now, on the running clock.
  bool PlayScript(const QString& path, QString& error);
  void SetPlaybackPaused(bool paused);
  bool PlaybackPaused() const { return FPlaybackPaused; }
  void StepPlayback();
  void StopPlayback();

 private:
  static std::optional<std::array<std::uint8_t, 32>> ExerciseKey(QString& error);
  struct TSession;
  TSession& Session();
  void BeginSession();
  void EndSession();
  void AdvanceTo(std::int64_t t);
  void UpdateExercise();
  void UpdatePlaybackActions();
  void UpdateNameAction();
  void WithholdAids(bool withhold);
  enum class TFileUse { OpenExercise, Open, Save };
  // Asks for a file to open or to save (suggesting `name`), hands it to `act`
  // and shows what went wrong under the title `failure`.
  void AskFile(TFileUse use, const QString& title, const QString& name, const QString& filter, const QString& failure,
               const std::function<bool(const QString&, QString&)>& act);
  void AskOpenExercise();
  void AskSaveActions();
  void AskPlayScript();
  void AskName();
  void AskSaveReport();
  bool eventFilter(QObject* watched, QEvent* event) override;

  TWorkspace& FWorkspace;
  const TRole FRole;
  // Who the fault changes the session's player reports are made by.
  std::string FFaultsBy = "script";
  std::unique_ptr<TSession> FSession;
  std::unique_ptr<TExercise> FExercise;
  TExercisePanel* FExercisePanel = nullptr;
  QDockWidget* FExerciseDock = nullptr;
  QDockWidget* FChartDock = nullptr;
  QDockWidget* FPanelDock = nullptr;
  QAction* FPauseAction = nullptr;
  QAction* FStepAction = nullptr;
  QAction* FStopAction = nullptr;
  QAction* FNameAction = nullptr;
  QDockWidget* FDetailsDock = nullptr;
  // The aids as the trainee had them before an exercise withheld them.
  struct TAids {
    bool Paths, Marks, Details;  // as the trainee had them
    bool HeldPaths, HeldMarks, HeldDetails, HeldTips;  // which the exercise withholds
  };
  std::optional<TAids> FAidsBefore;
  bool FPlaybackPaused = false;
  bool FResultShown = false;
  QString FTrainee;
};

}  // namespace karvelin
