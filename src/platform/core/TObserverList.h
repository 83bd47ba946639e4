#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "TSubscription.h"

namespace karvelin {

// Any number of subscribers of one kind of news (`T`: an observer pointer or
// a callback), told in the order they subscribed. Each subscription is a
// token; subscribers come and go in any order, also while they are being
// told: one that leaves then is not told again, one that comes then is told
// from the next piece of news on. Telling allocates nothing.
template <class T>
class TObserverList {
 public:
  TObserverList() : FCore(std::make_shared<TCore>()) {}
  TObserverList(const TObserverList&) = delete;
  TObserverList& operator=(const TObserverList&) = delete;

  [[nodiscard]] TSubscription Subscribe(T subscriber) {
    TCore& c = *FCore;
    const std::uint64_t id = ++c.LastId;
    if (c.Depth > 0) {
      c.Coming.push_back({id, std::move(subscriber)});
      c.Changed = true;
    } else {
      c.Entries.push_back({id, std::move(subscriber)});
    }
    return TSubscription(FCore, id);
  }

  // The subscribers there now.
  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto* list : {&FCore->Entries, &FCore->Coming})
      for (const TEntry& e : *list) n += e.Id != 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }

  // Calls `tell(subscriber)` for every subscriber, in order.
  template <class F>
  void ForEach(F&& tell) {
    TCore& c = *FCore;
    if (c.Entries.empty()) return;
    ++c.Depth;
    // Entries neither move nor grow while they are walked (newcomers wait
    // in Coming), so the walk may keep its pointers.
    for (TEntry *e = c.Entries.data(), *end = e + c.Entries.size(); e != end; ++e)
      if (e->Id != 0) tell(e->Value);
    if (--c.Depth == 0 && c.Changed) c.Settle();
  }

 private:
  struct TEntry {
    std::uint64_t Id;
    T Value;
  };
  struct TCore : TSubscription::TSource {
    std::vector<TEntry> Entries;
    // Subscribed while news was being told: joins once it is told.
    std::vector<TEntry> Coming;
    std::uint64_t LastId = 0;
    int Depth = 0;
    bool Changed = false;

    void Leave(std::uint64_t id) override {
      for (auto* list : {&Entries, &Coming})
        for (TEntry& e : *list)
          if (e.Id == id) {
            // Entries keep their places (and a callback that leaves while
            // it runs, its closure) until nobody walks them.
            e.Id = 0;
            Changed = true;
          }
      if (Depth == 0) Settle();
    }
    void Settle() {
      std::erase_if(Entries, [](const TEntry& e) { return e.Id == 0; });
      for (TEntry& e : Coming)
        if (e.Id != 0) Entries.push_back(std::move(e));
      Coming.clear();
      Changed = false;
    }
  };

  std::shared_ptr<TCore> FCore;
};

}  // namespace karvelin
