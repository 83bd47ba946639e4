#pragma once
#include <vector>

#include "TModel.h"

namespace karvelin {

// The five model files of the relay model window (folder Rele), each part about
// the origin it is placed at in the relay's frame.
std::vector<TModel> RelayModels();

}  // namespace karvelin
