// The console's side of the class load benchmark (bench/classroom/run.sh
// starts the broker and the stations): it waits for the class, hands an
// exercise to all, sets faults on one station, and reports how long each
// took to arrive, how long the stations' state changes took to reach the
// console, the console's CPU while the stations throw points, and whether
// every result was recorded exactly once.
//
//   karvelin-class-bench --credentials CONSOLE.conf --stations N --exercise FILE [--rounds R] [--record FILE]
#include <sys/resource.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "TClassConsole.h"
#include "TClassRecord.h"
#include "TConsoleWindow.h"
#include "TEventLoopWait.h"

using namespace karvelin;

namespace {

// Adds user and system time of the whole process, every thread included, so only the difference
// between two calls says anything about a span.
double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Takes the samples by value, so sorting here leaves the caller's vector in arrival order. An
// empty set must return early, since size() - 1 would wrap round and back() has nothing to give.
void Report(const char* what, std::vector<long long> v) {
  if (v.empty()) {
    std::printf("%-44s no samples\n", what);
    return;
  }
  std::sort(v.begin(), v.end());
  // The index is the truncated share of the count, held to the last sample. With 150 samples p50
  // is v[75] and p99 is v[148]; with 10 samples p99 is v[9], the same as the maximum.
  auto at = [&](double q) { return v[std::min(v.size() - 1, std::size_t(q * double(v.size())))]; };
  std::printf("%-44s n=%-5zu p50=%4lld ms  p99=%4lld ms  max=%4lld ms\n", what, v.size(), at(0.5), at(0.99),
              v.back());
}


}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Line buffering lets each report line out as it is written, also when stdout is a pipe or a
  // file.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  QString credentials, exercise, recordPath = ":memory:";
  int stations = 0, rounds = 3;
  const QStringList args = app.arguments();
  // Arguments are read as pairs of name and value; a last name without a value is passed over, and
  // so is an unknown pair.
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--credentials") credentials = args[i + 1];
    else if (args[i] == "--stations") stations = args[i + 1].toInt();
    else if (args[i] == "--exercise") exercise = args[i + 1];
    else if (args[i] == "--rounds") rounds = args[i + 1].toInt();
    else if (args[i] == "--record") recordPath = args[i + 1];
  }
  QString error;
  const auto c = TClassCredentials::Read(credentials, error);
  QFile file(exercise);
  // toInt() gives 0 for text that is no number, so a mistyped station count ends here too.
  if (!c || stations <= 0 || !file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "usage: karvelin-class-bench --credentials FILE --stations N --exercise FILE [--rounds R]\n%s\n",
                 qPrintable(error));
    return 2;
  }
  const std::string exerciseText = file.readAll().toStdString();
  TClassRecord record;
  if (!record.Open(recordPath)) return std::fprintf(stderr, "%s\n", qPrintable(record.Error())), 1;
  TClassConsole console(*c, &record);
  TConsoleWindow window(console, record, {});
  window.show();

  std::vector<long long> exerciseLatency, faultLatency, stateLatency;
  std::map<std::string, int> resultArrivals;
  int duplicates = 0, dropped = 0;
  std::set<std::string> wentOffline;
  bool collecting = false;
  // The handlers below take the place of the window's, so each keeps the old one and calls it
  // last; without that the window would no longer follow the stations.
  const auto onStation = console.OnStation;  // the window's
  console.OnStation = [&](const std::string& s) {
    const auto& st = console.Stations().at(s);
    // Receipt time at the console less the send time written by the station, so the figure holds
    // only as far as the two clocks agree.
    if (collecting && st.State.Number("sent")) stateLatency.push_back(st.StateReceived - *st.State.Number("sent"));
    if (!st.Online) wentOffline.insert(s);
    onStation(s);
  };
  const auto onResult = console.OnResult;
  console.OnResult = [&](const std::string& s, const TClassMessage& r, bool added) {
    ++resultArrivals[s];
    if (!added) ++duplicates;
    onResult(s, r, added);
  };
  // Must name a station that takes part: otherwise no fault sample arrives and each of the ten
  // waits in a round lasts its full 5 seconds.
  const std::string probe = "station-01";
  console.OnEvent = [&](const std::string& s, const TClassMessage& e) {
    const auto latency = e.Number("latency_ms");
    if (!latency) return;
    if (e.Kind() == "exercise") {
      exerciseLatency.push_back(*latency);
      if (std::getenv("KARVELIN_BENCH_DETAIL")) std::fprintf(stderr, "take-up %s %lld\n", s.c_str(), *latency);
    }
    if ((e.Kind() == "fault" || e.Kind() == "repair") && s == probe) faultLatency.push_back(*latency);
  };
  console.OnLog = [&](const QString& t) {
    ++dropped;
    std::fprintf(stderr, "console: %s\n", qPrintable(t));
  };
  // Started only after the handlers are in place, so the first messages are counted as well.
  if (!console.Start(error)) return std::fprintf(stderr, "%s\n", qPrintable(error)), 1;

  QElapsedTimer clock;
  clock.start();
  // A station counts once it is online and its state carries a sequence number, not on its
  // presence alone.
  auto online = [&] {
    return int(std::count_if(console.Stations().begin(), console.Stations().end(),
                             [](const auto& s) { return s.second.Online && s.second.State.Has("seq"); }));
  };
  if (!TEventLoopWait::Until([&] { return online() >= stations; }, 120000)) {
    std::fprintf(stderr, "only %d of %d stations came online\n", online(), stations);
    return 1;
  }
  std::printf("%d stations online after %lld ms\n", stations, clock.elapsed());

  for (int round = 1; round <= rounds; ++round) {
    // The record keeps adding up over the rounds, so the target does too: 30 stations make 60 in
    // round 2. This takes the record to be empty at the start.
    const int expected = round * stations;
    collecting = true;
    const std::size_t before = exerciseLatency.size();
    console.Send({}, TClassMessage("exercise").Set("name", "bench").SetBody(exerciseText));
    if (!TEventLoopWait::Until([&] { return exerciseLatency.size() >= before + std::size_t(stations); }, 60000))
      std::fprintf(stderr, "round %d: %zu stations took up the exercise\n", round, exerciseLatency.size() - before);
    // The probe station's faults, one at a time, while the class works.
    for (int i = 0; i < 10; ++i) {
      // Counted before sending, so the wait ends on a new sample. Even steps set the fault and odd
      // ones repair it, so the tenth leaves the probe repaired.
      const std::size_t n = faultLatency.size();
      console.Send(probe, i % 2 ? TClassMessage("repair").Set("element", "all")
                                : TClassMessage("fault").Set("element", "OK_K1").Set("kind", "front-open"));
      TEventLoopWait::Until([&] { return faultLatency.size() > n; }, 5000);
      TEventLoopWait::For(200);
    }
    // The stations throw points (their stand-in trainees) until solved: the console's CPU meanwhile.
    const double cpu0 = CpuSeconds();
    QElapsedTimer span;
    span.start();
    const bool all = TEventLoopWait::Until([&] { return record.Count() >= expected; }, 120000);
    // Stretches the span to at least 10 s: results complete after 4 s leave 6 s to wait, while a
    // longer span gives a negative rest, held to 0.
    TEventLoopWait::For(std::max<int>(0, 10000 - int(span.elapsed())));
    const double busy = (CpuSeconds() - cpu0) / (double(span.elapsed()) / 1000.0);
    std::printf("round %d: %d of %d results recorded; console CPU %.1f %% of a core over %.1f s\n", round,
                record.Count(), expected, 100.0 * busy, double(span.elapsed()) / 1000.0);
    // Later targets build on this one, so a round that falls short ends the run.
    if (!all) break;
  }
  collecting = false;
  TEventLoopWait::For(3000);  // late repeats would show here

  Report("exercise pushed to all, until taken up", exerciseLatency);
  Report("fault set on one station, until applied", faultLatency);
  Report("station's state change, until the console", stateLatency);
  // Exactly once: every station has `rounds` attempts, none twice.
  std::map<QString, int> perStation;
  std::set<QString> ids;
  const auto attempts = record.Attempts();
  for (const auto& a : attempts) {
    ++perStation[a.Station];
    ids.insert(a.Id);
  }
  int wrong = 0;
  // Sees only stations with at least one attempt; one with none is caught below by the number of
  // stations.
  for (const auto& [s, n] : perStation) wrong += n != rounds;
  std::printf("results: %lld recorded (%zu distinct), %d stations with other than %d, %d repeats ignored, "
              "%d stations seen going offline, %d messages dropped\n",
              qlonglong(attempts.size()), ids.size(), wrong, rounds, duplicates, int(wentOffline.size()), dropped);
  // The total alone is not enough: with 2 stations and 3 rounds, 4 and 2 attempts also make 6, but
  // wrong is then 2.
  const bool exact = int(attempts.size()) == rounds * stations && int(perStation.size()) == stations && wrong == 0;
  std::printf("every result recorded exactly once: %s\n", exact ? "yes" : "NO");
  return exact ? 0 : 1;
}
