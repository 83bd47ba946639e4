#include "TPixelAllocator.h"

#include <sys/mman.h>

#include <cstdlib>

namespace karvelin::pixel_memory {

namespace {
constexpr std::size_t HugePage = std::size_t(2) << 20;
}

void* AllocateLarge(std::size_t bytes) {
  const std::size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
  void* p = std::aligned_alloc(HugePage, rounded);
  if (!p) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  // Only advice: refused or unsupported, the pages are ordinary ones.
  madvise(p, rounded, MADV_HUGEPAGE);
#endif
  return p;
}

void FreeLarge(void* p) noexcept { std::free(p); }

}  // namespace karvelin::pixel_memory
