/*
 * Turns changes of the watched controls into script commands stamped with the virtual time, and
 * joins them into one text with waits between. Changes that arrive through Changed, like the
 * clicks, namings and readings told to the recorder, end in Add, which stores the action before
 * OnAction hears of it.
 */
#include "TActionRecorder.h"

#include <algorithm>

#include "TScheduler.h"
#include "Unit1.h"

namespace karvelin {

TActionRecorder::TActionRecorder(const TForm1& form, const TScheduler& clock)
    : FForm(form), FClock(clock),
      FWatched{form.chb_SP, form.chb_sp2, form.chb_z, form.chb_z2, form.chb_VK,
               form.chb_bdr, form.rg_sk, form.RG_U, form.tb_speed} {
  Restart();
}

void TActionRecorder::Restart() {
  FActions.clear();
  FStart = FClock.Now();
}

void TActionRecorder::Add(std::string command) {
  FActions.push_back({FClock.Now(), std::move(command)});
  if (OnAction) OnAction(FActions.back());
}

void TActionRecorder::Changed(const TComponent& component, std::string_view property, const TPropValue& value) {
  if (std::find(FWatched.begin(), FWatched.end(), &component) == FWatched.end()) return;
  const std::string name = component.Name();
  if (property == "checked") {
    Add("set " + name + (std::get<bool>(value) ? " on" : " off"));
  } else if (property == "index") {
    Add("select " + name + ' ' + std::to_string(std::get<long long>(value)));
  } else if (property == "position" && &component == FForm.tb_speed) {
    Add("speed " + std::to_string(std::get<long long>(value)));
  }
}

std::string TActionRecorder::Script() const {
  std::string text = "# operator actions recorded by Karvelin; play with karvelin-sim\n";
  std::int64_t at = FStart;
  for (const TAction& a : FActions) {
    // Actions at the same time get no wait between them: with a start of 0 and actions at 100, 100
    // and 250, the script waits 100, gives two commands, waits 150 and gives the third.
    if (a.Time > at) text += "wait " + std::to_string(a.Time - at) + '\n';
    at = std::max(at, a.Time);
    text += a.Command + '\n';
  }
  if (FClock.Now() > at) text += "wait " + std::to_string(FClock.Now() - at) + '\n';
  return text;
}

}  // namespace karvelin
