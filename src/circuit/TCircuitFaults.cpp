#include "TCircuitFaults.h"

#include <algorithm>

namespace karvelin {

namespace {

struct TFaultNameRow {
  TFaultKind Kind;
  const char* Name;
};
constexpr TFaultNameRow kFaultNames[] = {
    {TFaultKind::None, "none"},           {TFaultKind::FrontOpen, "front-open"},
    {TFaultKind::BackOpen, "back-open"},  {TFaultKind::FrontWelded, "front-welded"},
    {TFaultKind::BackWelded, "back-welded"}, {TFaultKind::CoilOpen, "coil-open"},
    {TFaultKind::Stuck, "stuck"},         {TFaultKind::Obstructed, "obstructed"},
    {TFaultKind::Broken, "broken"},       {TFaultKind::BurntOut, "burnt-out"},
};

}  // namespace

const char* TCircuitFaults::Name(TFaultKind kind) {
  for (const TFaultNameRow& r : kFaultNames)
    if (r.Kind == kind) return r.Name;
  return "none";
}

TFaultKind TCircuitFaults::ByName(std::string_view name, bool& known) {
  for (const TFaultNameRow& r : kFaultNames)
    if (name == r.Name) {
      known = true;
      return r.Kind;
    }
  known = false;
  return TFaultKind::None;
}

void TCircuitFaults::Reset(std::size_t terms, std::size_t rows) {
  FFaults.clear();
  FForce.assign(terms, 0);
  FRowFault.assign(rows, TFaultKind::None);
  FFar.assign(rows, 0);
  FAny = false;
}

TFaultKind TCircuitFaults::Of(std::string_view element) const {
  for (const auto& [e, k] : FFaults)
    if (e == element) return k;
  return TFaultKind::None;
}

void TCircuitFaults::Set(std::string_view element, TFaultKind kind) {
  std::erase_if(FFaults, [&](const auto& f) { return f.first == element; });
  if (kind != TFaultKind::None) FFaults.emplace_back(std::string(element), kind);
  Apply();
}

void TCircuitFaults::Apply() {
  std::fill(FForce.begin(), FForce.end(), 0);
  std::fill(FRowFault.begin(), FRowFault.end(), TFaultKind::None);
  for (const auto& [element, kind] : FFaults) {
    const int front = FTerm(element + " front"), back = FTerm(element + " back");
    switch (kind) {
      case TFaultKind::FrontOpen: FForce[std::size_t(front)] = 1; break;
      case TFaultKind::BackOpen: FForce[std::size_t(back)] = 1; break;
      case TFaultKind::FrontWelded:
        FForce[std::size_t(front)] = 2;
        FForce[std::size_t(back)] = 1;
        break;
      case TFaultKind::BackWelded:
        FForce[std::size_t(back)] = 2;
        FForce[std::size_t(front)] = 1;
        break;
      case TFaultKind::Broken: FForce[std::size_t(FTerm(element))] = 1; break;
      default: FRowFault[std::size_t(FRow(element))] = kind; break;
    }
  }
  FAny = !FFaults.empty();
}

}  // namespace karvelin
