/*
 * Turns reported changes, less a few filtered out, into CSV rows stamped with the scheduler's
 * current time. Changed filters first, then passes the value through ValueText and WriteField. The
 * stream, form and scheduler are held by reference and must outlive the log.
 */
#include "TEventLog.h"

#include "TScheduler.h"
#include "TTimer.h"
#include "TTrackBar.h"
#include "Unit1.h"

namespace karvelin {

TEventLog::TEventLog(std::ostream& out, const TForm1& form, const TScheduler& scheduler)
    : FOut(out), FForm(form), FScheduler(scheduler) {}

void TEventLog::Changed(const TComponent& component, std::string_view property,
                        const TPropValue& value) {
  // Only timers tell of these properties, and only the track bar of its
  // position: the type is looked at just for them.
  if ((property == "enabled" || property == "interval") && dynamic_cast<const TTimer*>(&component) &&
      component.Owner() != &FForm)
    return;
  if (property == "position" && dynamic_cast<const TTrackBar*>(&component)) return;
  // Only the value goes through the quoting; the element and property names are written as they
  // are.
  FOut << FScheduler.Now() << ',' << component.Name() << ',' << property << ',';
  WriteField(FOut, ValueText(value));
  FOut << '\n';
}

void TEventLog::WriteField(std::ostream& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out << text;
    return;
  }
  // For example, the text a"b,c goes out as "a""b,c".
  out << '"';
  for (char c : text) {
    if (c == '"') out << '"';
    out << c;
  }
  out << '"';
}

std::string TEventLog::ValueText(const TPropValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  if (const long long* n = std::get_if<long long>(&value)) return std::to_string(*n);
  // The text is copied, so the result does not depend on the view's storage.
  return std::string(std::get<std::string_view>(value));
}

}  // namespace karvelin
