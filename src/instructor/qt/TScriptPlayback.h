#pragma once
#include <QObject>
#include <cstdint>
#include <functional>
#include <string_view>

namespace karvelin {

class TBenchSession;
class TRealTimeDriver;
class TScenarioScript;

// A script played in the window from now, on the running clock: its steps
// fall due at the circuit's time as the real-time driver advances it, and
// it can be paused (the clock stands still), stepped one step at a time, or
// stopped. It plays in one session; the session's end stops it.
class TScriptPlayback : public QObject {
  Q_OBJECT
 public:
  void BeginSession(TBenchSession& session, TRealTimeDriver& driver);
  void EndSession();

  // Plays `script` from now; `onName` hears the elements it names as faulty.
  void Play(TScenarioScript script, std::function<void(std::string_view)> onName);
  bool Playing() const;
  bool Paused() const { return FPaused; }
  void SetPaused(bool paused);
  void Step();
  void Stop();

 signals:
  // Started, paused, resumed, stepped or stopped.
  void changed();

 private:
  void AdvanceTo(std::int64_t t);

  TBenchSession* FSession = nullptr;
  TRealTimeDriver* FDriver = nullptr;
  bool FPaused = false;
};

}  // namespace karvelin
