#include "TExerciseAttempt.h"

#include <QDateTime>
#include <algorithm>
#include <array>
#include <vector>

#include "TAidsState.h"
#include "TBenchSession.h"
#include "TCircuit.h"
#include "TExercise.h"
#include "TExerciseMarker.h"
#include "TCircuitWords.h"
#include "TExerciseReport.h"
#include "TReportWords.h"
#include "TLanguage.h"
#include "TMeter.h"
#include "TRealTimeDriver.h"
#include "TScenarioScript.h"
#include "TScriptPlayer.h"
#include "TUserFile.h"
#include "Unit1.h"

namespace karvelin {

namespace {

// A fault row of a command's log ("TIME,NAME,fault,KIND") as the command
// that makes the change: "fault NAME KIND", or "repair NAME" for KIND none.
std::string FaultChange(std::string_view row) {
  std::vector<std::string_view> f;
  for (std::size_t at = 0; f.size() < 5;) {
    const std::size_t comma = row.find(',', at);
    f.push_back(row.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
    if (comma == std::string_view::npos) break;
    at = comma + 1;
  }
  if (f.size() != 4 || f[2] != "fault") return {};
  return f[3] == "none" ? "repair " + std::string(f[1]) : "fault " + std::string(f[1]) + ' ' + std::string(f[3]);
}

// The aids an exercise names, as the aids' model knows them.
constexpr std::pair<const char*, TAidsState::TAid> cAids[] = {{"paths", TAidsState::TAid::Paths},
                                                              {"marks", TAidsState::TAid::Marks},
                                                              {"details", TAidsState::TAid::Details},
                                                              {"tips", TAidsState::TAid::Tips}};

}  // namespace

TExerciseAttempt::TExerciseAttempt(TRole role, TAidsState& aids, std::function<void()> restart)
    : FRole(role), FAids(aids), FRestart(std::move(restart)) {}

TExerciseAttempt::~TExerciseAttempt() { Withhold(false); }

void TExerciseAttempt::BeginSession(TBenchSession& session, TRealTimeDriver& driver) {
  FSession = &session;
  FDriver = &driver;
  // Every reading, taken in the window or played from a script, is an
  // action of the trainee's, and marked while an exercise is open.
  session.OnMeasure = [this](int black, int red) {
    FSession->Actions.Measure(FSession->Meter.PointName(black), FSession->Meter.PointName(red));
    if (FSession->Marker() && !FResultShown) {
      FSession->Marker()->Measure(black, red);
      Update();
    }
  };
  // Every fault the session's player sets or repairs, while an exercise is
  // open, goes into its result with who made it.
  session.OnRow = [this](std::string_view row) {
    if (!FSession->Marker()) return;
    if (const std::string change = FaultChange(row); !change.empty())
      FSession->Marker()->FaultChanged(FFaultsBy, change);
  };
  emit nameableChanged();
}

void TExerciseAttempt::EndSession() {
  FSession = nullptr;
  FDriver = nullptr;
  if (FExercise) {
    FExercise.reset();
    Withhold(false);
    emit closed();
  }
  emit nameableChanged();
}

bool TExerciseAttempt::Running() const { return FExercise && FSession && FSession->Marker() && !FResultShown; }

bool TExerciseAttempt::Open(const std::string& text, const QString& path, QString& error) {
  if (!FSession) return false;
  auto exercise = std::make_unique<TExercise>();
  if (!exercise->Parse(text, FSession->Catalog)) {
    error = TUserFile::LineError(path, exercise->Error()->Line, TCircuitWords::Script(exercise->Error()->Text));
    return false;
  }
  // A fresh model, as karvelin-sim starts from; its elements are the ones the
  // exercise's scripts must refer to.
  FRestart();
  exercise = std::make_unique<TExercise>();
  exercise->Parse(text, FSession->Catalog);
  FExercise = std::move(exercise);
  Withhold(true);
  TBenchSession& s = *FSession;
  for (const TScenarioScript* script : {&FExercise->FaultScript(), &FExercise->Setup()}) {
    s.Player().Start(*script);
    s.Player().RunToEnd();
  }
  FDriver->Rebase();
  s.Actions.Restart();
  // The meter's readings are marked if the exercise allows it.
  s.SetMarker(std::make_unique<TExerciseMarker>(*FExercise, s.Scheduler, FExercise->MeterAllowed() ? &s.Meter : nullptr));
  s.Actions.OnAction = [marker = s.Marker()](const TActionRecorder::TAction& a) {
    if (a.Command.rfind("name ", 0) != 0 && a.Command.rfind("measure ", 0) != 0) marker->Action();
  };
  s.Marker()->Start();
  FResultShown = false;
  emit opened();
  emit nameableChanged();
  Update();
  return true;
}

std::string TExerciseAttempt::RunInstructorCommand(const std::string& command) {
  if (FRole == TRole::Trainee) return tr("only the instructor changes faults").toStdString();
  if (!FSession) return "no session";
  TScenarioScript script;
  if (!script.Parse(command, FSession->Catalog)) return TCircuitWords::Script(script.Error()->Text).toStdString();
  FDriver->Sync();
  FFaultsBy = "instructor";
  FSession->Player().RunNow(script);
  FFaultsBy = "script";
  return {};
}

bool TExerciseAttempt::Nameable(const std::string& element) const {
  return FSession && !FSession->Form.Circuit().FaultKinds(element).empty();
}

void TExerciseAttempt::Name(std::string_view element) {
  if (!FSession || !FSession->Marker() || FSession->Marker()->Solved() || FResultShown) return;
  FDriver->Sync();
  FSession->Actions.Name(std::string(element));
  FSession->Marker()->Name(element);
  Update();
}

void TExerciseAttempt::Finish() {
  if (!FSession || !FSession->Marker() || FResultShown) return;
  FDriver->Sync();
  // The result is the one shown now, whenever the report is saved.
  FSession->Marker()->Finish();
  FResultShown = true;
  emit finished(FSession->Marker()->Result());
  emit nameableChanged();
}

void TExerciseAttempt::Update() {
  if (!FSession || !FSession->Marker() || FResultShown) return;
  // The attempt's time up to now: the clock brought up to the real one first,
  // as it is for a report.
  if (FDriver) FDriver->Sync();
  const TExerciseResult r = FSession->Marker()->Result();
  if (r.Solved) {
    FResultShown = true;
    emit finished(r);
    emit nameableChanged();
  } else {
    emit progressed(r);
  }
}

bool TExerciseAttempt::AidWithheld(std::string_view aid) const {
  for (const auto& [name, a] : cAids)
    if (aid == name) return FAids.Withheld(a);
  return false;
}

bool TExerciseAttempt::AidsWithheld() const {
  return std::any_of(std::begin(cAids), std::end(cAids), [this](const auto& a) { return FAids.Withheld(a.second); });
}

// The aids the open exercise does not allow, the meter among them, are off
// and cannot be turned on; given back as they were when it closes.
void TExerciseAttempt::Withhold(bool withhold) {
  std::array<bool, TAidsState::Count> held{};
  if (withhold && FExercise) {
    for (const auto& [name, aid] : cAids) held[std::size_t(aid)] = !FExercise->AidAllowed(name);
    held[std::size_t(TAidsState::TAid::Meter)] = !FExercise->MeterAllowed();
  }
  FAids.Withhold(held);
}

bool TExerciseAttempt::SaveReport(const QString& path, const QString& trainee, QString& error) const {
  if (!FSession || !FSession->Marker() || !FExercise) {
    error = tr("No exercise to report on.");
    return false;
  }
  TExerciseReport::TLabels l = TReportWords::Labels();
  const TCircuit* circuit = &FSession->Form.Circuit();
  l.Element = [circuit](const std::string& name) { return TCircuitWords::Faulty(name, circuit).toStdString(); };
  l.Point = [](const std::string& node) { return TCircuitWords::Point(node).toStdString(); };
  l.Change = [circuit](const std::string& change) { return TCircuitWords::FaultChange(change, circuit).toStdString(); };
  // An attempt still running is reported up to now.
  if (FDriver) FDriver->Sync();
  const std::string language = TLanguage::Current().toStdString();
  const std::string html =
      TExerciseReport::Html(l, trainee.toStdString(), FExercise->Title(language), FExercise->Task(language),
                            FSession->Marker()->Result(),
                            QDateTime::currentDateTime().toString(Qt::ISODate).toStdString());
  return TUserFile::Write(path, html, error);
}

bool TExerciseAttempt::SaveActions(const QString& path, QString& error) const {
  if (!FSession) return false;
  FDriver->Sync();
  return TUserFile::Write(path, FSession->Actions.Script(), error);
}

}  // namespace karvelin
