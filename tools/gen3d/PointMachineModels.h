#pragma once
#include <vector>

#include "TModel.h"

namespace karvelin {

// The nine model files of the point machine's 3D view (folder Dvig). Each part
// is modelled about the origin it is placed at, with its turning axis as the
// local Y axis; the machine's frame has X across the machine, Y along it and
// Z upwards.
std::vector<TModel> PointMachineModels();

}  // namespace karvelin
