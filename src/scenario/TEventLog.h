#pragma once
#include <ostream>
#include <string>
#include <string_view>

#include "TChangeObserver.h"

namespace karvelin {

class TForm1;
class TScheduler;

// The event log of a scenario run: one CSV row `time_ms,element,property,value`
// for every change the main window reports, in the order of happening.
// Changes of the track bar's position and of the relays' own timers are left
// out: the first shows in the label and the intervals, the second in the
// armatures coming to rest.
class TEventLog : public TChangeObserver {
 public:
  static constexpr std::string_view Header = "time_ms,element,property,value";

  TEventLog(std::ostream& out, const TForm1& form, const TScheduler& scheduler);

  void Changed(const TComponent& component, std::string_view property,
               const TPropValue& value) override;

  // A field as CSV writes it: quoted, with its quotes doubled, when it holds
  // a comma, a quote or a line break.
  static void WriteField(std::ostream& out, std::string_view text);
  // A value as the log writes it: true/false, a whole number, or the text.
  static std::string ValueText(const TPropValue& value);

 private:
  std::ostream& FOut;
  const TForm1& FForm;
  const TScheduler& FScheduler;
};

}  // namespace karvelin
