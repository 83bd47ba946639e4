/*
 * Runs one station's exercise in virtual time: it holds the window with the circuit, takes the
 * trainee's and the instructor's changes, has the marker judge them and hands messages out through
 * Publish. StartExercise builds a fresh window, plants the faults, runs the setup and starts the
 * marker; Finish sends the result when the marker is satisfied or the attempt is ended. Circuit
 * changes are logged with their time, and a watcher gets that log as a history followed by live
 * actions and clocks. State goes out when FDirty is raised and its summary differs from the last
 * one sent.
 */
#include "TStationEngine.h"

#include <algorithm>

#include "THeadlessResources.h"
#include "TMeter.h"
#include "TReadingLine.h"
#include "TScenarioCommand.h"
#include "TScenarioContext.h"
#include "TScenarioScript.h"

namespace karvelin {

namespace {

// The largest history that still fits a message, with room for its fields.
constexpr std::size_t MaxHistory = TClassMessage::MaxSize - 4096;
// How often a watched station tells its clock, in virtual milliseconds.
constexpr std::int64_t ClockEvery = 200;

const char* PhaseName(TStationEngine::TPhase p) {
  switch (p) {
    case TStationEngine::TPhase::Idle: return "idle";
    case TStationEngine::TPhase::Setup: return "setup";
    case TStationEngine::TPhase::Running: return "running";
    case TStationEngine::TPhase::Solved: return "solved";
    case TStationEngine::TPhase::Ended: return "ended";
  }
  return "idle";
}

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

// A headless window of the station's own.
class TRunnerWindow : public TStationWindow {
 public:
  explicit TRunnerWindow(const TForm1Resources& resources) : FRunner(resources, TForm1Options{}) {}
  TScheduler& Scheduler() override { return FRunner.Scheduler(); }
  TForm1& Form() override { return FRunner.Form(); }
  const TElementCatalog& Catalog() const override { return FRunner.Catalog(); }
  TBoard& Board() override { return FRunner.Board(); }
  TMeter& Meter() override { return FRunner.Meter(); }

 private:
  TScenarioRunner FRunner;
};

}  // namespace

TStationEngine::TStationEngine(std::string station, std::string trainee,
                               std::shared_ptr<const TForm1Resources> resources)
    : FStation(std::move(station)), FTrainee(std::move(trainee)) {
  if (!resources) resources = std::make_shared<const TForm1Resources>(THeadlessResources::Build());
  FMaker = [resources] { return std::make_unique<TRunnerWindow>(*resources); };
  Build();
}

TStationEngine::TStationEngine(std::string station, std::string trainee, TWindowMaker windows)
    : FStation(std::move(station)), FTrainee(std::move(trainee)), FMaker(std::move(windows)), FLent(true) {
  Build();
}

// Subscriptions go before what they notify: the marker's before the marker, then the recorder's
// and the engine's own while the window's form still exists.
TStationEngine::~TStationEngine() {
  FMarkerTold.Reset();
  FMarker.reset();
  FRecorderTold.Reset();
  FEngineTold.Reset();
}

void TStationEngine::Build() {
  if (FWindow && OnLeaving) OnLeaving();
  FMarkerTold.Reset();
  FMarker.reset();
  FRecorderTold.Reset();
  FEngineTold.Reset();
  FPlayer.reset();
  FRecorder.reset();
  // A lent window goes first: it may be the same window made anew. One of
  // the engine's own is let go later, while the station has nothing else to
  // do (PrepareWindow): letting a window go costs more than all the rest of
  // taking an exercise up.
  if (FLent) FWindow.reset();
  else if (FWindow) FDisused = std::move(FWindow);
  FWindow = FSpare ? std::move(FSpare) : FMaker();
  FPlayer = std::make_unique<TScriptPlayer>(FWindow->Scheduler(), FWindow->Form(), FWindow->Catalog(),
                                            FWindow->Board(), FSink);
  FRecorder = std::make_unique<TActionRecorder>(FWindow->Form(), FWindow->Scheduler());
  FRecorder->OnAction = [this](const TActionRecorder::TAction& a) {
    Logged(a.Time, a.Command);
    // A control the trainee changed on the window itself is an action; one
    // changed by Act is counted there.
    if (!FActing && FMarker && FPhase == TPhase::Running) FMarker->Action();
  };
  FRecorderTold = FWindow->Form().Changes().Subscribe(*FRecorder);
  FEngineTold = FWindow->Form().Changes().Subscribe(*this);
  FLamps.clear();
  FPoint.clear();
  // The order is the one in which Summary and State name the lamps green, yellow and red; change
  // them together.
  for (const char* lamp : {"L_G", "L_Y", "L_R"}) {
    FLamps.emplace_back();
    FLamps.back().Parse(lamp, "lit", FWindow->Catalog());
  }
  for (const char* side : {"plus", "minus"}) {
    FPoint.emplace_back();
    FPoint.back().Parse("Dvigatel", side, FWindow->Catalog());
  }
  FLog.clear();
  FLastClock = 0;
}

// Does the costly part of the next Build ahead of time: frees the window put aside and makes a
// spare. Without this call Build makes the window itself.
void TStationEngine::PrepareWindow() {
  FDisused.reset();
  if (!FSpare && !FLent) FSpare = FMaker();
}

std::optional<TExerciseResult> TStationEngine::Progress() const {
  if (!FMarker || FPhase != TPhase::Running) return std::nullopt;
  return FMarker->Result();
}

// Only logs and marks the click; it does not perform it. The action is counted before Check, so
// the click that solves the exercise is in the result.
void TStationEngine::Clicked(std::string_view element) {
  if (FFrozen || FPhase == TPhase::Setup) return;
  Logged(FWindow->Scheduler().Now(), "click " + std::string(element));
  if (FMarker && FPhase == TPhase::Running) {
    FMarker->Action();
    if (FMarker->Check()) Finish(TPhase::Solved);
  }
  PublishStateIfChanged();
}

// Only raises a flag, so a burst of changes on the form costs at most one summary at the next
// PublishStateIfChanged.
void TStationEngine::Changed(const TComponent&, std::string_view, const TPropValue&) { FDirty = true; }

void TStationEngine::Logged(std::int64_t time, std::string command) {
  FLog.push_back({time, std::move(command)});
  if (FWatched)
    Publish("action", TClassMessage("action").Set("t", std::to_string(time)).Set("command", FLog.back().Command));
}

// Writes the log as a script with the gaps as waits: entries at 0, 500 and 500 with the clock at
// 800 give the first command, wait 500, the other two, wait 300. The last wait brings a copy up to
// the present even when nothing has changed since.
std::string TStationEngine::LogScript() const {
  std::string text;
  std::int64_t at = 0;
  for (const TLogEntry& e : FLog) {
    if (e.Time > at) text += "wait " + std::to_string(e.Time - at) + '\n';
    at = std::max(at, e.Time);
    text += e.Command + '\n';
  }
  const std::int64_t now = FWindow->Scheduler().Now();
  if (now > at) text += "wait " + std::to_string(now - at) + '\n';
  return text;
}

// The earliest moment the station has something to do; none while frozen. When watched, the next
// clock is a due time too: timers at 650 with the last clock at 200 give 400.
std::optional<std::int64_t> TStationEngine::NextDue() const {
  if (FFrozen) return std::nullopt;
  const std::optional<std::int64_t> player = FPlayer->NextDue();
  const std::optional<std::int64_t> timers = FWindow->Scheduler().NextDue();
  std::optional<std::int64_t> due = player && timers ? std::min(*player, *timers) : player ? player : timers;
  if (FWatched) due = std::min(due.value_or(FLastClock + ClockEvery), FLastClock + ClockEvery);
  return due;
}

void TStationEngine::AdvanceTo(std::int64_t t) {
  if (FFrozen || t < FWindow->Scheduler().Now()) return;
  FPlayer->AdvanceTo(t);
  FSink.str({});
  if (FPhase == TPhase::Setup && !FPlayer->Playing()) {
    FPhase = TPhase::Running;
    FTakeOver = FWindow->Scheduler().Now();
    FMarker->Start();
    FDirty = true;
  }
  // Timers may have changed the circuit without any act of the trainee, so the marker is asked
  // after an advance as well.
  if (FPhase == TPhase::Running && FMarker->Check()) Finish(TPhase::Solved);
  // Counts from the time reached, not from a fixed grid: after a clock at 450 the next is due at
  // 650.
  if (FWatched && t - FLastClock >= ClockEvery) {
    FLastClock = t;
    Publish("action", TClassMessage("clock").Set("t", std::to_string(t)));
  }
  PublishStateIfChanged();
}

// Performs a line of script for the trainee. Its commands are all checked before the first one
// runs, so a refused line changes nothing.
bool TStationEngine::Act(std::string_view line, std::string& why) {
  if (FFrozen) return why = "the station is frozen by the instructor", false;
  if (FPhase == TPhase::Setup) return why = "the exercise is being set up", false;
  TScenarioScript script;
  if (line.find('\n') != std::string_view::npos || !script.Parse(line, FWindow->Catalog()))
    return why = script.Error() ? script.Error()->Message : "one command a line", false;
  for (const TScenarioStep& s : script.Steps()) {
    const std::string_view name = s.Command->Name;
    if (name == "measure" && !MeterAllowed()) return why = "the exercise does not allow the meter", false;
    if (name != "set" && name != "select" && name != "speed" && name != "click" && name != "name" && name != "measure")
      return why = "'" + std::string(name) + "' is not a trainee's action", false;
  }
  std::function<void(std::string_view)> onName = [this](std::string_view element) {
    if (FMarker && FPhase == TPhase::Running) FMarker->Name(element);
  };
  std::function<void(int, int)> onMeasure = [this](int black, int red) {
    if (FMarker && FPhase == TPhase::Running) FMarker->Measure(black, red);
  };
  TScenarioContext context{FWindow->Scheduler(), FWindow->Form(), FWindow->Catalog(), FSink, FWindow->Board(), onName,
                           nullptr, &FWindow->Meter(), &onMeasure};
  // Without this a set could count twice: in the recorder's callback and again after its step.
  FActing = true;
  for (const TScenarioStep& s : script.Steps()) {
    // Controls are logged by the recorder as they change; clicks and namings
    // here. A reading changes nothing on the sheet: the console's copy needs
    // none of them.
    if (s.Command->Name == "click" || s.Command->Name == "name")
      Logged(FWindow->Scheduler().Now(), std::string(line));
    s.Command->Run(s, context);
    if (FMarker && FPhase == TPhase::Running && TExerciseMarker::IsAction(s.Command->Name)) FMarker->Action();
  }
  FActing = false;
  FSink.str({});
  if (FPhase == TPhase::Running && FMarker->Check()) Finish(TPhase::Solved);
  PublishStateIfChanged();
  return true;
}

bool TStationEngine::MeterAllowed() const { return FExercise && FExercise->MeterAllowed(); }

// Marks a reading between two points, numbered from 0 to PointCount() - 1. It is passed to the
// marker as a reading, not as an action.
bool TStationEngine::Measured(int black, int red, std::string& why) {
  if (FPhase != TPhase::Running) return why = "no exercise running", false;
  if (FFrozen) return why = "the station is frozen by the instructor", false;
  if (!MeterAllowed()) return why = "the exercise does not allow the meter", false;
  const int points = FWindow->Meter().PointCount();
  if (black < 0 || red < 0 || black >= points || red >= points) return why = "no such point", false;
  FMarker->Measure(black, red);
  if (FMarker->Check()) Finish(TPhase::Solved);
  PublishStateIfChanged();
  return true;
}

// Runs at once, frozen or not, and is logged so that a watcher sees it. During an attempt it is
// also listed for the result with its time from the hand-over: at 5000, with the hand-over at
// 2000, an instructor's fault is listed as 3000 instructor, then the line.
bool TStationEngine::ChangeFault(std::string_view line, std::string_view by, std::string& why) {
  TScenarioScript script;
  if (!script.Parse(line, FWindow->Catalog()))
    return why = script.Error() ? script.Error()->Message : "not a fault", false;
  FPlayer->RunNow(script);
  FSink.str({});
  const std::int64_t now = FWindow->Scheduler().Now();
  Logged(now, std::string(line));
  if (FPhase == TPhase::Setup || FPhase == TPhase::Running)
    FFaultChanges.push_back(std::to_string(now - FTakeOver) + ' ' + std::string(by) + ' ' + std::string(line));
  return true;
}

// The exercise is parsed before anything else changes, so one that does not read leaves the
// current attempt running.
bool TStationEngine::StartExercise(const TClassMessage& command, std::string& why) {
  auto exercise = std::make_unique<TExercise>();
  if (!exercise->Parse(command.Body(), FWindow->Catalog())) {
    why = "the exercise does not read";
    if (exercise->Error()) why += ": line " + std::to_string(exercise->Error()->Line) + ": " + exercise->Error()->Message;
    return false;
  }
  // Must come before the fields below are overwritten, as the old attempt's result is made from
  // its id, name, start and fault changes.
  if (FPhase == TPhase::Setup || FPhase == TPhase::Running) Finish(TPhase::Ended);
  FMarkerTold.Reset();
  FMarker.reset();
  FExercise = std::move(exercise);
  FExerciseName = TClassMessage::FieldText(command.Has("name") ? command.Get("name") : FExercise->Title());
  FAttemptId = NewAttemptId ? NewAttemptId() : FStation + '-' + std::to_string(FSeq);
  FAttemptStartWall = Wall();
  FFaultChanges.clear();
  FLastResult.reset();
  FFrozen = false;
  // A fresh window, checked against which the exercise is read again.
  Build();
  FExercise = std::make_unique<TExercise>();
  FExercise->Parse(command.Body(), FWindow->Catalog());
  // Time and phase are set before the faults go in: ChangeFault lists a fault only during an
  // attempt, and times it from FTakeOver.
  FTakeOver = 0;
  FPhase = TPhase::Setup;
  std::string ignored;
  for (const TExercise::TFault& f : FExercise->Faults())
    ChangeFault("fault " + f.Element + ' ' + f.Kind, "exercise", ignored);
  FPlayer->Start(FExercise->Setup());
  // The setup runs to its end at once, before the new marker exists, so its commands do not count
  // as the trainee's actions.
  FPlayer->RunToEnd();
  FSink.str({});
  // The meter's readings are marked, as in self-study, where the exercise
  // allows the meter.
  FMarker = std::make_unique<TExerciseMarker>(*FExercise, FWindow->Scheduler(),
                                              FExercise->MeterAllowed() ? &FWindow->Meter() : nullptr);
  FMarkerTold = FWindow->Form().Changes().Subscribe(*FMarker);
  // The hand-over: virtual time used by the setup is not charged to the trainee.
  FTakeOver = FWindow->Scheduler().Now();
  FPhase = TPhase::Running;
  FMarker->Start();
  if (OnReset) OnReset();
  // Build emptied the log, so a watcher must reload from the new history rather than add to the
  // old one.
  if (FWatched) PublishHistory();
  FDirty = true;
  return true;
}

void TStationEngine::Finish(TPhase how) {
  FPhase = how;
  FEndTime = FWindow->Scheduler().Now();
  FPlayer->Stop();
  // From here on changes on the form no longer reach the marker, and the result stays as it is
  // read below.
  FMarkerTold.Reset();
  const TExerciseResult r = FMarker ? FMarker->Result() : TExerciseResult{};
  const int mark = r.Mark;
  FLastResult = r;
  // An unsolved attempt's time runs to its end: a hand-over at 2000 and an end at 62000 give
  // 60000.
  if (!r.Solved) FLastResult->TimeMs = FEndTime - FTakeOver;
  TClassMessage m("result");
  m.Set("id", FAttemptId)
      .Set("station", FStation)
      .Set("trainee", TClassMessage::FieldText(FTrainee))
      .Set("exercise", FExerciseName)
      .Set("started", std::to_string(FAttemptStartWall))
      .Set("solved", r.Solved ? "1" : "0")
      .Set("time_ms", std::to_string(r.Solved ? r.TimeMs : FEndTime - FTakeOver))
      .Set("actions", std::to_string(r.Actions))
      .Set("named", TClassMessage::FieldText(Joined(r.Named)))
      .Set("wrongly_named", TClassMessage::FieldText(Joined(r.WronglyNamed)))
      .Set("mark", std::to_string(mark))
      .Set("readings", std::to_string(r.Readings.size()))
      .Set("fewest_readings", std::to_string(r.FewestReadings))
      .Set("over_budget", r.OverBudget ? "1" : "0");
  // The body: the faults changed, then the meter's readings, one a line.
  std::string body;
  for (const std::string& f : FFaultChanges) body += f + '\n';
  for (const TExerciseResult::TMeasurement& reading : r.Readings) body += TReadingLine::Write(reading) + '\n';
  m.SetBody(body);
  Publish("result", std::move(m));
  FDirty = true;
}

// Carries out one command from the instructor. A refused one returns false with why and sends no
// event; after one that is done, the state follows if its summary changed.
bool TStationEngine::Command(const TClassMessage& c, std::string& why) {
  const std::string& kind = c.Kind();
  bool done = true;
  if (kind == "exercise") {
    done = StartExercise(c, why);
  } else if (kind == "fault" || kind == "repair") {
    const std::string element = c.Get("element");
    std::string line = kind + ' ' + element;
    if (kind == "fault") line += ' ' + c.Get("kind");
    // One command, its words as the script language reads them.
    if (element.empty() || line.find('#') != std::string::npos) return why = "no element", false;
    done = ChangeFault(line, "instructor", why);
  } else if (kind == "freeze" || kind == "resume") {
    // Freezing only sets the flag; AdvanceTo, Act, Clicked and Measured then do nothing, and
    // NextDue gives no time.
    FFrozen = kind == "freeze";
  } else if (kind == "end") {
    if (FPhase != TPhase::Setup && FPhase != TPhase::Running) return why = "no exercise running", false;
    Finish(TPhase::Ended);
  } else if (kind == "message") {
    if (OnMessage) OnMessage(c.Get("text"));
  } else if (kind == "watch") {
    // The history goes out as soon as watching starts, since live actions make sense only on top
    // of it.
    FWatched = c.Get("on") == "1";
    if (FWatched) PublishHistory();
  } else {
    return why = "unknown command '" + TClassMessage::FieldText(kind) + "'", false;
  }
  if (!done) return false;
  if (kind != "watch" && kind != "message") Event(kind, &c);
  FDirty = true;
  PublishStateIfChanged();
  return true;
}

// A log over MaxHistory (262144 - 4096 = 258048 bytes) goes out without a body and with complete
// at 0, so the console can say so instead of showing half a circuit.
void TStationEngine::PublishHistory() {
  TClassMessage h("history");
  h.Set("t", std::to_string(FWindow->Scheduler().Now()));
  std::string script = LogScript();
  h.Set("complete", script.size() <= MaxHistory ? "1" : "0");
  if (script.size() <= MaxHistory) h.SetBody(std::move(script));
  Publish("history", std::move(h));
}

void TStationEngine::Event(std::string kind, const TClassMessage* cause, std::string detail) {
  TClassMessage e(std::move(kind));
  e.Set("t", std::to_string(FWindow->Scheduler().Now()));
  const long long now = Wall();
  e.Set("applied", std::to_string(now));
  // Wall time now minus the command's sent field: 1045 - 1000 gives 45. It holds only as far as
  // both machines' clocks agree, and is left out when the command has no sent number.
  if (cause && cause->Number("sent")) e.Set("latency_ms", std::to_string(now - *cause->Number("sent")));
  if (!detail.empty()) e.Set("detail", detail);
  Publish("event", std::move(e));
}

// The parts of the state worth a new message, as in running|0|green|plus|NAME|1. Times are left
// out, or passing time alone would publish; a field added to State must be added here as well for
// its change to be sent.
std::string TStationEngine::Summary() const {
  std::string lamps;
  const char* names[] = {"green", "yellow", "red"};
  for (std::size_t i = 0; i < FLamps.size(); ++i)
    if (FLamps[i].Holds()) lamps += std::string(lamps.empty() ? "" : " ") + names[i];
  const std::string point = FPoint[0].Holds() ? "plus" : FPoint[1].Holds() ? "minus" : "";
  return std::string(PhaseName(FPhase)) + '|' + (FFrozen ? "1" : "0") + '|' + lamps + '|' + point + '|' +
         FExerciseName + '|' + std::to_string(FFaultChanges.size());
}

TClassMessage TStationEngine::State() const {
  TClassMessage m("state");
  std::string lamps;
  const char* names[] = {"green", "yellow", "red"};
  for (std::size_t i = 0; i < FLamps.size(); ++i)
    if (FLamps[i].Holds()) lamps += std::string(lamps.empty() ? "" : " ") + names[i];
  const std::int64_t now = FWindow->Scheduler().Now();
  // After the end the elapsed time stays at FEndTime, even when the station's clock runs on.
  const bool over = FPhase == TPhase::Solved || FPhase == TPhase::Ended;
  m.Set("trainee", TClassMessage::FieldText(FTrainee))
      .Set("phase", PhaseName(FPhase))
      .Set("frozen", FFrozen ? "1" : "0")
      .Set("exercise", FExerciseName)
      .Set("elapsed_ms", std::to_string(FPhase == TPhase::Idle ? 0 : (over ? FEndTime : now) - FTakeOver))
      .Set("lamps", lamps)
      .Set("point", FPoint[0].Holds() ? "plus" : FPoint[1].Holds() ? "minus" : "")
      .Set("fault_changes", std::to_string(FFaultChanges.size()))
      .Set("t", std::to_string(now))
      .Set("seq", std::to_string(FSeq))
      .Set("sent", std::to_string(Wall()));
  return m;
}

void TStationEngine::PublishStateIfChanged() {
  if (!FDirty) return;
  FDirty = false;
  std::string summary = Summary();
  if (summary == FLastSummary) return;
  FLastSummary = std::move(summary);
  // Raised before State() reads it, so each state sent carries a new number.
  ++FSeq;
  Publish("state", State(), true);
}

void TStationEngine::Publish(std::string leaf, TClassMessage m, bool retain) {
  if (OnPublish) OnPublish({std::move(leaf), std::move(m), retain});
}

}  // namespace karvelin
