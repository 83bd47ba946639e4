#include "TKontSymbol.h"

namespace karvelin {

void TKontSymbol::Paint(TKont&, TCanvas&) {}

}  // namespace karvelin
