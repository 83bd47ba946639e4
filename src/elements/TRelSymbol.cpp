#include "TRelSymbol.h"

namespace karvelin {

void TRelSymbol::Paint(TRel&, TCanvas&) {}

}  // namespace karvelin
