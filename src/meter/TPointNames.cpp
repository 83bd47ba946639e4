#include "TPointNames.h"

#include "TMeter.h"
#include "TNetlist.h"

namespace karvelin {

std::string TPointNames::Designation(std::string_view element) {
  const std::string_view shown = TMeter::SheetNetlist().Designation(element);
  return std::string(shown.empty() ? element : shown);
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
