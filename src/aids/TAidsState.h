#pragma once
#include <array>
#include <functional>
#include <initializer_list>

#include "TObserverList.h"
#include "TSubscription.h"

namespace karvelin {

// What the trainee has of the teaching aids, kept over restarts: each aid
// turned on or off, and which of them an open exercise withholds. A
// withheld aid is off and cannot be turned on; given back, it is as the
// trainee had it before. The menus, the toolbar, the docks and the
// instructor's bench all read and change the aids here, and hear of every
// change.
class TAidsState {
 public:
  enum class TAid { Paths, Marks, Details, Tips, Meter };
  static constexpr std::size_t Count = 5;

  // The tips are on from the start; every other aid is off, so the classic
  // board is what the trainee sees until one is turned on.
  TAidsState();
  TAidsState(const TAidsState&) = delete;
  TAidsState& operator=(const TAidsState&) = delete;

  // On as the trainee sees it: turned on and not withheld.
  bool On(TAid aid) const { return Wanted(aid) && !Withheld(aid); }
  bool Withheld(TAid aid) const { return FWithheld[Index(aid)]; }
  // Turns an aid on or off; a withheld aid stays off.
  void Set(TAid aid, bool on);
  // Withholds exactly these aids (none gives every aid back).
  void Withhold(std::initializer_list<TAid> aids);
  void Withhold(const std::array<bool, Count>& aids);
  bool AnyWithheld() const;

  // Told after every change of what is on or withheld.
  [[nodiscard]] TSubscription Subscribe(std::function<void()> told) { return FTold.Subscribe(std::move(told)); }

 private:
  static std::size_t Index(TAid aid) { return static_cast<std::size_t>(aid); }
  bool Wanted(TAid aid) const { return FWanted[Index(aid)]; }
  void Tell();

  std::array<bool, Count> FWanted{};
  std::array<bool, Count> FWithheld{};
  TObserverList<std::function<void()>> FTold;
};

}  // namespace karvelin
