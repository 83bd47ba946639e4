#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "TExerciseResult.h"

namespace karvelin {

class TAidsState;
class TBenchSession;
class TExercise;
class TRealTimeDriver;

// One exercise's attempt in the window: opening it (a fresh model, its faults
// and setup played at once, the trainee's turn from then on), the aids it
// withholds and gives back, naming elements, the readings, the faults
// changed while it is open, finishing it, and its report and actions.
//
// The trainee's window plays no fault change of its own: an exercise's
// faults come from its file only. In the instructor's window every fault set
// or repaired while an exercise is open (from the panel or a played script)
// goes into its result with who made it.
class TExerciseAttempt : public QObject {
  Q_OBJECT
 public:
  enum class TRole { Trainee, Instructor };
  // `restart` begins a fresh session of the window (the attempt hears it
  // through BeginSession and EndSession).
  TExerciseAttempt(TRole role, TAidsState& aids, std::function<void()> restart);
  ~TExerciseAttempt() override;

  void BeginSession(TBenchSession& session, TRealTimeDriver& driver);
  // Closes the exercise with the session, giving its aids back.
  void EndSession();

  // Starts the exercise `text` (from `path`); false with what is wrong.
  bool Open(const std::string& text, const QString& path, QString& error);
  const TExercise* Exercise() const { return FExercise.get(); }
  TRole Role() const { return FRole; }
  // An exercise is open and its attempt not finished.
  bool Running() const;
  // Whether the trainee can name an element: one the circuit can fail.
  bool Nameable(const std::string& element) const;
  void Name(std::string_view element);
  void Finish();
  // Follows the trainee's progress; the result once solved.
  void Update();
  // Runs an instructor's command (`fault NAME KIND`, `repair NAME`, `repair
  // all`) now; what went wrong, or nothing.
  std::string RunInstructorCommand(const std::string& command);
  // One aid withheld by the open exercise: paths, marks, details or tips.
  bool AidWithheld(std::string_view aid) const;
  bool AidsWithheld() const;
  bool SaveReport(const QString& path, const QString& trainee, QString& error) const;
  bool SaveActions(const QString& path, QString& error) const;

 signals:
  void opened();
  void closed();
  void progressed(const karvelin::TExerciseResult& result);
  // Solved, or finished by the trainee: the result stands from now.
  void finished(const karvelin::TExerciseResult& result);
  // What may be named now changed.
  void nameableChanged();

 private:
  void Withhold(bool withhold);

  const TRole FRole;
  TAidsState& FAids;
  std::function<void()> FRestart;
  TBenchSession* FSession = nullptr;
  TRealTimeDriver* FDriver = nullptr;
  std::unique_ptr<TExercise> FExercise;
  // Who the fault changes the session's player reports are made by.
  std::string FFaultsBy = "script";
  bool FResultShown = false;
};

}  // namespace karvelin
