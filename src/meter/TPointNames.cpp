#include "TPointNames.h"

#include <utility>

namespace karvelin {

namespace {

// The relays, machines, lamps and parts as the sheet labels them. The two
// points' control relays (стр18, стр20) and the two sections' relays carry
// the name of their point or section, as their boxes on the sheet do.
const std::pair<std::string_view, std::string_view> kDesignations[] = {
    {"NPS", "НПС"},          {"PPS", "ППС"},          {"R", "Р"},
    {"OK", "ОК"},            {"VZ", "ВЗ стр18"},      {"PK", "ПК стр18"},
    {"MK", "МК стр18"},      {"VZ2", "ВЗ стр20"},     {"PK2", "ПК стр20"},
    {"MK2", "МК стр20"},     {"SP", "СП 8-22СП"},     {"SP2", "СП 24СП"},
    {"z2", "З 8-22СП"},      {"Z1", "З 24СП"},        {"PU1", "ПУ1"},
    {"PU2", "ПУ2"},          {"MU", "МУ"},            {"MU2", "МУ стр14"},
    {"Dvigatel", "СП-6 стр18"}, {"Dvig2", "СП-6 стр20"}, {"L_G", "З"},
    {"L_R", "К"},            {"L_Y", "Ж"},            {"sk", "стр. коммутатор"},
    {"ТЯ", "ТЯ"},            {"КТ", "КТ"},
};

}  // namespace

std::string TPointNames::Designation(std::string_view element) {
  for (const auto& [name, shown] : kDesignations)
    if (name == element) return std::string(shown);
  return std::string(element);
}

std::string TPointNames::OnSheet(std::string_view node) {
  if (node.empty() || node.front() == '@') return {};
  const std::size_t dot = node.rfind('.');
  if (dot == std::string_view::npos) return std::string(node);  // a pole or a line terminal
  std::string_view element = node.substr(0, dot);
  const std::string_view terminal = node.substr(dot + 1);
  // A contact is its relay's: "NPS_K1" and "PPS_PK2" are НПС's and ППС's.
  if (const std::size_t k = element.find("_K"); k != std::string_view::npos) element = element.substr(0, k);
  else if (const std::size_t pk = element.find("_PK"); pk != std::string_view::npos) element = element.substr(0, pk);
  return Designation(element) + ' ' + std::string(terminal);
}

}  // namespace karvelin
