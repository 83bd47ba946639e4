#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "TChangeFanOut.h"

namespace karvelin {

class TScheduler;

enum class TOperation { opInsert, opRemove };

// A component has an owner that frees it, a name unique among the owner's
// components, design-mode and loading states, and reaches the scheduler and the
// change subscriptions of the root it belongs to.
class TComponent {
 public:
  explicit TComponent(TComponent* owner);
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return FOwner; }
  const std::string& Name() const { return FName; }
  void SetName(std::string_view name) { FName = name; }

  int ComponentCount() const { return int(FComponents.size()); }
  TComponent* Components(int index) const { return FComponents[std::size_t(index)]; }
  // The owned component with this name (names compare case-insensitively, as
  // the layout's designations do), or null.
  TComponent* FindComponent(std::string_view name) const;
  template <class T>
  T* FindComponentAs(std::string_view name) const {
    return dynamic_cast<T*>(FindComponent(name));
  }

  // Design mode: the component is being edited in a layout designer.
  bool Designing() const { return FDesigning; }
  // Applies to this component and everything it owns; components created
  // later take their owner's state.
  void SetDesigning(bool value);
  // Loading: properties are being read from a saved layout.
  bool Loading() const { return FLoading; }
  void BeginLoading();
  // Ends loading of this component and everything it owns, calling Loaded().
  void EndLoading();

  // The scheduler and change subscriptions of the root of the owner chain.
  TScheduler* Scheduler() const;
  TChangeFanOut* ChangeFanOut() const;

 protected:
  // Only a root (a component without owner) holds these.
  void SetScheduler(TScheduler* scheduler) { FScheduler = scheduler; }
  void SetChangeFanOut(TChangeFanOut* changes) { FChanges = changes; }

  // Told when a component of the same owner (or one owned by this) is removed.
  // The default forwards to every component this one owns; overrides call it.
  virtual void Notification(TComponent* component, TOperation operation);
  virtual void Loaded() {}

  void NotifyChange(std::string_view property, const TPropValue& value) const {
    if (TChangeFanOut* f = ChangeFanOut()) f->Changed(*this, property, value);
  }

 private:
  void InsertComponent(TComponent* c);
  void RemoveComponent(TComponent* c);

  TComponent* FOwner = nullptr;
  std::string FName;
  std::vector<TComponent*> FComponents;
  bool FDesigning = false;
  bool FLoading = false;
  TScheduler* FScheduler = nullptr;
  TChangeFanOut* FChanges = nullptr;
};

}  // namespace karvelin
