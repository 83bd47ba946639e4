#pragma once
// An hour of virtual time at the highest speed (track bar 25, five times the
// normal speed), the point thrown to and fro every two seconds, recorded by
// the timing recorder: the heaviest hour a chart has to keep and draw.
#include <sstream>
#include <string>

#include "TScenarioRunner.h"
#include "TScenarioScript.h"
#include "TTimingRecorder.h"

struct TBusyHour {
  static constexpr int HourMs = 3600 * 1000;
  static constexpr int HalfCycleMs = 2000;

  karvelin::TScenarioRunner Runner;
  karvelin::TTimingRecorder Recorder{Runner.Form()};

  TBusyHour() {
    std::string text = "set chb_SP on\nset chb_sp2 on\nset chb_z on\nset chb_z2 on\nspeed 25\nwait 2000\n";
    for (int t = 2000; t < HourMs; t += 2 * HalfCycleMs)
      text += "select rg_sk 2\nwait " + std::to_string(HalfCycleMs) + "\nselect rg_sk 0\nwait " +
              std::to_string(HalfCycleMs) + "\n";
    karvelin::TScenarioScript script;
    script.Parse(text, Runner.Catalog());
    std::ostringstream log;
    karvelin::TScenarioHooks hooks;
    hooks.Observers = {&Recorder};
    Runner.Run(script, log, hooks);
  }
};
