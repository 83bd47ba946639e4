#pragma once
#include <cstddef>
#include <new>

namespace karvelin {

// Storage for pixel buffers. A buffer of a megabyte or more (a whole board,
// the circuit sheet) is aligned to 2 MiB and offered to the kernel for huge
// pages: its first touch then costs a few faults instead of one per 4 KiB
// page, which is most of what building such a buffer costs. Smaller buffers
// come from the ordinary heap. Where huge pages are not available the buffer
// is simply ordinary memory.
namespace pixel_memory {
constexpr std::size_t LargeBytes = std::size_t(1) << 20;
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* p) noexcept;
}  // namespace pixel_memory

template <class T>
class TPixelAllocator {
 public:
  using value_type = T;

  TPixelAllocator() = default;
  template <class U>
  TPixelAllocator(const TPixelAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
    const std::size_t bytes = n * sizeof(T);
    if (bytes < pixel_memory::LargeBytes) return static_cast<T*>(::operator new(bytes));
    return static_cast<T*>(pixel_memory::AllocateLarge(bytes));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n * sizeof(T) < pixel_memory::LargeBytes)
      ::operator delete(p);
    else
      pixel_memory::FreeLarge(p);
  }

  template <class U>
  friend bool operator==(const TPixelAllocator&, const TPixelAllocator<U>&) {
    return true;
  }
};

}  // namespace karvelin
