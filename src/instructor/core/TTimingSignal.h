#pragma once
#include <cstdint>
#include <string>

namespace karvelin {

// The level of a row of the timing chart, as a logic analyser shows it.
enum class TLevel : std::uint8_t {
  Low = 0,     // down, back side closed, plus, dark, not fed, stopped
  High = 1,    // up, front side closed, minus, lit, fed, running
  Moving = 2,  // an armature or blade between its ends
};

// What a row of the timing chart shows.
enum class TSignalKind : std::uint8_t {
  Coil,      // a relay's coil is fed (High) or not
  Neutral,   // the neutral armature: up (High), down (Low), travelling
  Polar,     // the polar armature: plus end (Low), minus end (High), travelling
  Contact,   // front side closed (High), back side closed (Low), blade moving
  Running,   // a point motor turns
  Position,  // a point motor's swing: plus (Low), minus (High), on its way
  Lamp,      // a panel lamp lit (High) or dark
};

// One row: the element it belongs to (a relay, for its contacts too) and what
// of it the row shows.
struct TTimingSignal {
  std::string Scope;  // the relay, or empty for a lamp
  std::string Name;   // "coil", "neutral", "polar", "running", "position", or the contact's or lamp's name
  TSignalKind Kind;

  // "NPS coil", "NPS_K1", "L_Y": how a row is called in lists and files.
  std::string Label() const {
    if (Kind == TSignalKind::Contact || Kind == TSignalKind::Lamp || Scope.empty()) return Name;
    return Scope + " " + Name;
  }
};

}  // namespace karvelin
