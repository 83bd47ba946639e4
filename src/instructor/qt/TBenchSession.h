#pragma once
#include <functional>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "TActionRecorder.h"
#include "TElementCatalog.h"
#include "TExerciseMarker.h"
#include "TSubscription.h"
#include "TTimingRecorder.h"

namespace karvelin {

class TBoard;
class TForm1;
class TMeter;
class TScheduler;
class TScriptPlayer;

// What the instructor's bench keeps for one session of the workspace (one
// life of the main window's model): the timing recorder and the recorder of
// the operator's actions from the session's start, the script player (made
// when first needed, with the board its snapshots are taken of), and the
// marker while an exercise is open.
class TBenchSession {
 public:
  TBenchSession(TForm1& form, TScheduler& scheduler, TMeter& meter);
  ~TBenchSession();
  TBenchSession(const TBenchSession&) = delete;
  TBenchSession& operator=(const TBenchSession&) = delete;

  TScriptPlayer& Player();
  // Null until a script has been played or a command run.
  TScriptPlayer* PlayerIfMade() const { return FPlayer.get(); }
  // Played scripts' own rows (a `state`, a naming) are shown nowhere in the
  // window; each whole row is handed here.
  std::function<void(std::string_view row)> OnRow;
  // Every reading taken with the session's meter, in the window or by a
  // played script.
  std::function<void(int black, int red)> OnMeasure;
  // Marks the open exercise, and hears the model's changes while it lives.
  void SetMarker(std::unique_ptr<TExerciseMarker> marker);
  TExerciseMarker* Marker() const { return FMarker.get(); }

  TForm1& Form;
  TScheduler& Scheduler;
  TMeter& Meter;
  TElementCatalog Catalog;
  TTimingRecorder Recorder;
  TActionRecorder Actions;

 private:
  struct TRowBuffer : std::streambuf {
    TBenchSession* Owner = nullptr;
    std::string Row;
    int overflow(int c) override;
  };
  TRowBuffer FRows;
  std::ostream FDiscard{&FRows};
  std::unique_ptr<TBoard> FBoard;
  std::unique_ptr<TScriptPlayer> FPlayer;
  std::unique_ptr<TExerciseMarker> FMarker;
  // Left before the parts they tell go.
  TSubscription FRecorderTold;
  TSubscription FActionsTold;
  TSubscription FMarkerTold;
};

}  // namespace karvelin
