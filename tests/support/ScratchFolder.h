#pragma once
#include <filesystem>

namespace karvelin {

// A scratch folder of this test program's own (a fresh mkdtemp folder under
// the system's temporary folder), made on first use and removed with what it
// holds when the program ends. Two test programs, or two checkouts testing at
// once, never share one.
const std::filesystem::path& ScratchFolder();

}  // namespace karvelin
