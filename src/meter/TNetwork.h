// A DC network as a voltmeter sees it: nodes, the joins between them (a
// closed contact, a wire, a terminal: no resistance, and open when they are
// not closed), resistive loads, ideal supplies and diodes. Capacitors carry
// no direct current and are not part of it.
//
// The elements are fixed once built; only whether each join is closed
// changes from one reading to the next (SetClosed), so that a network is
// built once for a circuit and solved as often as it changes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace karvelin {

class TNetwork {
 public:
  struct TJoin {
    int A, B;
    bool Closed = true;
  };
  struct TResistor {
    int A, B;
    double Ohms;
    bool Closed = true;  // a load whose winding or filament is whole
  };
  // An ideal supply: Plus is Volts above Minus.
  struct TSource {
    int Plus, Minus;
    double Volts;
  };
  // Conducts from Anode to Cathode only.
  struct TDiode {
    int Anode, Cathode;
  };

  // A diode that conducts is this resistance.
  static constexpr double DiodeOnOhms = 1.0;

  int AddNode(std::string name);
  int NodeCount() const { return int(FNames.size()); }
  const std::string& NodeName(int node) const { return FNames[std::size_t(node)]; }
  int NodeIndex(std::string_view name) const;  // -1 when none

  int AddJoin(int a, int b, bool closed = true);
  int AddResistor(int a, int b, double ohms);
  void AddSource(int plus, int minus, double volts);
  void AddDiode(int anode, int cathode);
  void SetClosed(int join, bool closed) { FJoins[std::size_t(join)].Closed = closed; }
  void SetResistorClosed(int resistor, bool closed) { FResistors[std::size_t(resistor)].Closed = closed; }

  const std::vector<TJoin>& Joins() const { return FJoins; }
  const std::vector<TResistor>& Resistors() const { return FResistors; }
  const std::vector<TSource>& Sources() const { return FSources; }
  const std::vector<TDiode>& Diodes() const { return FDiodes; }

 private:
  void Check(int node) const;

  std::vector<std::string> FNames;
  std::vector<TJoin> FJoins;
  std::vector<TResistor> FResistors;
  std::vector<TSource> FSources;
  std::vector<TDiode> FDiodes;
};

}  // namespace karvelin
