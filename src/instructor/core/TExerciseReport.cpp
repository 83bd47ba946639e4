/*
 * Builds the result page as one HTML string, from the summary table through the optional tables of
 * readings and fault changes. Texts pass through Escape on their way in, after any label function
 * has turned an identifier into a display name. Times from the result go through Duration.
 */
#include "TExerciseReport.h"

#include <cstdio>
#include <cstdlib>

namespace karvelin {

// Works character by character on the input, so the ampersands it writes are not escaped again:
// "a<b" becomes "a&lt;b". Line breaks become br tags, which keeps the lines of a task apart.
std::string TExerciseReport::Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\n': out += "<br>"; break;
      default: out += c;
    }
  }
  return out;
}

// Minutes are not carried into hours: 83456 ms gives 1:23.456 and 3600000 ms gives 60:00.000.
std::string TExerciseReport::Duration(std::int64_t ms) {
  char text[48];
  std::snprintf(text, sizeof text, "%lld:%02lld.%03lld", static_cast<long long>(ms / 60000),
                static_cast<long long>(ms / 1000 % 60), static_cast<long long>(ms % 1000));
  return text;
}

std::string TExerciseReport::Html(const TLabels& l, const std::string& trainee, const std::string& title,
                                  const std::string& task, const TExerciseResult& r, const std::string& date) {
  // Renames first and escapes second, so the label functions must return plain text; markup from
  // them would show up as characters.
  const auto shown = [](const std::function<std::string(const std::string&)>& name, const std::string& text) {
    return Escape(name ? name(text) : text);
  };
  auto list = [&](const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& n : names) s += (s.empty() ? "" : ", ") + shown(l.Element, n);
    // An empty list shows the label for nothing instead of a blank cell.
    return s.empty() ? Escape(l.Nothing) : s;
  };
  // Inserts both cells as they are, because some values carry markup such as the verdict's b tag;
  // callers escape the text they pass.
  auto row = [](const std::string& key, const std::string& value) {
    return "<tr><th>" + key + "</th><td>" + value + "</td></tr>\n";
  };
  std::string html =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + Escape(l.Heading) + " — " + Escape(title) +
      "</title>\n<style>body{font-family:sans-serif;margin:2em}th{text-align:left;padding-right:1em;vertical-align:top}td{padding-right:1em}"
      ".solved{color:#1a7f37}.unsolved{color:#b42318}</style></head><body>\n<h1>" +
      Escape(l.Heading) + "</h1>\n<table>\n";
  html += row(Escape(l.Trainee), Escape(trainee));
  html += row(Escape(l.Date), Escape(date));
  html += row(Escape(l.Exercise), Escape(title));
  if (!task.empty()) html += row(Escape(l.Task), Escape(task));  // none where only the exercise's name is known
  html += row(Escape(l.Result), r.Solved ? "<b class=\"solved\">" + Escape(l.Solved) + "</b>"
                                         : "<b class=\"unsolved\">" + Escape(l.NotSolved) + "</b>");
  html += row(Escape(l.Time), Duration(r.TimeMs));
  html += row(Escape(l.Actions), std::to_string(r.Actions));
  html += row(Escape(l.Named), list(r.Named));
  html += row(Escape(l.NamedWrongly), list(r.WronglyNamed));
  // An attempt without readings gets neither these rows nor the readings table below.
  if (!r.Readings.empty()) {
    html += row(Escape(l.Readings), std::to_string(r.Readings.size()) + (r.OverBudget ? " — " + Escape(l.OverBudget) : ""));
    // A fewest count of 0 means the search had no figure to give, so a dash is shown instead of a
    // number.
    html += row(Escape(l.Fewest), r.FewestReadings > 0 ? std::to_string(r.FewestReadings) : "—");
  }
  html += row(Escape(l.Mark), std::to_string(r.Mark));
  html += "</table>\n";
  if (!r.Readings.empty()) {
    html += "<h2>" + Escape(l.Readings) + "</h2>\n<table>\n<tr><th>#</th><th>" + Escape(l.At) + "</th><th>" +
            Escape(l.Black) + "</th><th>" + Escape(l.Red) + "</th><th>" + Escape(l.Value) + "</th><th>" +
            Escape(l.Told) + "</th></tr>\n";
    for (std::size_t i = 0; i < r.Readings.size(); ++i) {
      const auto& m = r.Readings[i];
      // Rows are numbered from 1, in the order the readings were taken.
      html += "<tr><td>" + std::to_string(i + 1) + "</td><td>" + Duration(m.TimeMs) + "</td><td>" + shown(l.Point, m.Black) +
              "</td><td>" + shown(l.Point, m.Red) + "</td><td>" + Escape(m.Value) + "</td><td>" +
              Escape(m.Narrowed ? l.Narrowed : l.Repeated) + "</td></tr>\n";
    }
    html += "</table>\n";
  }
  if (!r.FaultChanges.empty()) {
    html += "<h2>" + Escape(l.FaultChanges) + "</h2>\n<table>\n<tr><th>" + Escape(l.At) + "</th><th>" +
            Escape(l.By) + "</th><th></th></tr>\n";
    for (const std::string& change : r.FaultChanges) {
      // "TIME BY what was done"
      const std::size_t a = change.find(' '), b = change.find(' ', a + 1);
      // An entry without both blanks cannot be split into time, author and change, so it is left
      // out of the table.
      if (a == std::string::npos || b == std::string::npos) continue;
      // For "1500 instructor repair K1" the blanks are at 4 and 15, which gives the time 1500, the
      // author "instructor" and the change "repair K1".
      const std::string by = change.substr(a + 1, b - a - 1);
      // An author with no label of its own appears as recorded, and so does "exercise" when its
      // label is empty.
      html += "<tr><td>" + Duration(std::atoll(change.substr(0, a).c_str())) + "</td><td>" +
              Escape(by == "instructor" ? l.ByInstructor
                     : by == "script"   ? l.ByScript
                     : by == "exercise" && !l.ByExercise.empty() ? l.ByExercise
                                        : by) +
              "</td><td>" +
              shown(l.Change, change.substr(b + 1)) + "</td></tr>\n";
    }
    html += "</table>\n";
  }
  html += "</body></html>\n";
  return html;
}

}  // namespace karvelin
