// A point of the netlist by the designations the sheet shows: a relay's
// terminal or contact spring as "НПС 1", "ППС 121", "СП 8-22СП 12"; a
// point machine's posts as "СП-6 стр18 41"; the poles and line terminals as
// drawn ("П", "Л1"). A junction of wires has no name on the sheet: empty.
#pragma once
#include <string>
#include <string_view>

namespace karvelin {

class TPointNames {
 public:
  // The auto-switch pairs a point machine's picture draws, as the sheet
  // numbers their posts ("31-32"): those closed with the point at plus and
  // those closed at minus, and the machine they belong to. All empty for a
  // picture that draws no auto-switch.
  struct TAutoSwitchPairs {
    std::string Motor, Plus, Minus;
  };
  static TAutoSwitchPairs AutoSwitchPairs(std::string_view picture);

  static std::string OnSheet(std::string_view node);
  // The sheet's designation of an element of the netlist ("NPS" -> "НПС");
  // the element's own name when the sheet gives it none.
  static std::string Designation(std::string_view element);
  // An element as the sheet names it: a relay, machine or lamp by its
  // designation ("ОК"), a contact by its relay's and its springs' numbers
  // ("НПС 61-62", "НПС 21-22-23" for a front and a back on one common
  // spring), a picture by what it draws (a machine's auto-switch pairs
  // "СП-6 стр18 41-42, 31-32", the point switch); its own name when the
  // sheet gives it none.
  static std::string OfElement(std::string_view element);
  // A place of the drawing as faults name it, as the sheet names it: a
  // terminal ("PK2.4" -> "ПК стр20 4"), a wire segment ("WIRE:NPS.1-П" ->
  // "НПС 1 – П") by its ends, an end without a name on the sheet called
  // `junction`.
  static std::string OfPlace(std::string_view place, std::string_view junction);
};

}  // namespace karvelin
