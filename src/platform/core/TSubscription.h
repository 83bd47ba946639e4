#pragma once
#include <cstdint>
#include <memory>
#include <utility>

namespace karvelin {

// A subscriber's token. While it is held the subscriber is told; once it is
// destroyed or reset the subscriber has left. Tokens leave in any order, and
// a token may outlive what it was taken from (leaving is then a no-op).
class TSubscription {
 public:
  // What a subscription is taken from: told when a subscriber leaves.
  class TSource {
   public:
    virtual ~TSource() = default;
    virtual void Leave(std::uint64_t id) = 0;
  };

  TSubscription() = default;
  TSubscription(std::weak_ptr<TSource> source, std::uint64_t id) : FSource(std::move(source)), FId(id) {}
  TSubscription(TSubscription&& other) noexcept
      : FSource(std::move(other.FSource)), FId(std::exchange(other.FId, 0)) {}
  TSubscription& operator=(TSubscription&& other) noexcept {
    if (this != &other) {
      Reset();
      FSource = std::move(other.FSource);
      FId = std::exchange(other.FId, 0);
    }
    return *this;
  }
  TSubscription(const TSubscription&) = delete;
  TSubscription& operator=(const TSubscription&) = delete;
  ~TSubscription() { Reset(); }

  // Leaves now.
  void Reset() {
    if (FId != 0)
      if (std::shared_ptr<TSource> source = FSource.lock()) source->Leave(FId);
    FSource.reset();
    FId = 0;
  }
  // Still subscribed to something that still exists.
  bool Active() const { return FId != 0 && !FSource.expired(); }

 private:
  std::weak_ptr<TSource> FSource;
  std::uint64_t FId = 0;
};

}  // namespace karvelin
