/*
 * Turns a network and its solution into SPICE text, and reads the node potentials such a run
 * prints back into a map. Both directions rest on one naming rule, n followed by the node index,
 * so what is read back can be matched to the network's own nodes.
 */
#include "TSpiceDeck.h"

#include <charconv>
#include <cstdlib>
#include <vector>

#include "TNetwork.h"
#include "TNodalSolution.h"

namespace karvelin {

namespace {

std::string Node(int i) { return "n" + std::to_string(i); }

// A comment holds one line of the sheet's name, whatever it holds.
std::string OneLine(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s;
}

}  // namespace

void TSpiceDeck::Write(std::ostream& out, const TNetwork& network, const TNodalSolution& solution,
                       std::string_view title) {
  // Seventeen significant digits carry a double through text unchanged.
  out.precision(17);
  out << OneLine(title) << '\n';
  for (int i = 0; i < network.NodeCount(); ++i) out << "* " << Node(i) << ' ' << OneLine(network.NodeName(i)) << '\n';
  int k = 0;
  for (const auto& j : network.Joins()) {
    // Counted before the test, so an open join still uses up its number: if only the third is
    // closed, it is RJ3.
    ++k;
    if (j.Closed) out << "RJ" << k << ' ' << Node(j.A) << ' ' << Node(j.B) << " 1e-6\n";
  }
  k = 0;
  for (const auto& r : network.Resistors()) {
    ++k;
    if (r.Closed) out << 'R' << k << ' ' << Node(r.A) << ' ' << Node(r.B) << ' ' << r.Ohms << '\n';
  }
  k = 0;
  for (const auto& s : network.Sources())
    out << 'V' << ++k << ' ' << Node(s.Plus) << ' ' << Node(s.Minus) << " DC " << s.Volts << '\n';
  for (std::size_t d = 0; d < network.Diodes().size(); ++d) {
    const auto& diode = network.Diodes()[d];
    if (solution.DiodeOn[d])
      out << "RD" << d + 1 << ' ' << Node(diode.Anode) << ' ' << Node(diode.Cathode) << ' ' << TNetwork::DiodeOnOhms
          << '\n';
    else
      out << "* diode " << d + 1 << ' ' << Node(diode.Anode) << ' ' << Node(diode.Cathode) << " off\n";
  }
  // A second zero-volt source in an island would tie two of its nodes together and change the
  // currents, so only the first node met gets one.
  std::vector<char> held(solution.Fed.size(), 0);
  for (int i = 0; i < network.NodeCount(); ++i) {
    const int island = solution.Island[std::size_t(i)];
    if (held[std::size_t(island)]) continue;
    held[std::size_t(island)] = 1;
    out << "VG" << island << ' ' << Node(i) << " 0 0\n";
  }
  out << ".control\nset numdgt=12\nop\nprint all\n.endc\n.end\n";
}

std::map<int, double> TSpiceDeck::ReadPotentials(std::string_view output) {
  std::map<int, double> potentials;
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    if (end == std::string_view::npos) end = output.size();
    const std::string_view line = output.substr(start, end - start);
    start = end + 1;
    if (line.size() < 2 || line[0] != 'n') continue;
    int node = 0;
    const auto [p, ec] = std::from_chars(line.data() + 1, line.data() + line.size(), node);
    // "n12 = 2.4e+01" gives node 12 with the separator next; a name such as n12x fails here.
    if (ec != std::errc() || line.substr(std::size_t(p - line.data())).substr(0, 3) != " = ") continue;
    // strtod reads the exponent form SPICE prints; the line is copied so it ends.
    const std::string value(line.substr(std::size_t(p - line.data()) + 3));
    char* stop = nullptr;
    const double v = std::strtod(value.c_str(), &stop);
    // Without a number strtod stops where it began and nothing is stored; a node printed twice
    // keeps the later value.
    if (stop != value.c_str()) potentials[node] = v;
  }
  return potentials;
}

}  // namespace karvelin
