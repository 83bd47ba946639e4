/*
 * Keeps the tree of owners: a component enters its owner's list when constructed, and when
 * destroyed frees what it owns before leaving that list. Design and loading states are pushed down
 * the tree, while the scheduler and the change subscriptions are found by climbing to its root.
 */
#include "TComponent.h"

#include <algorithm>
#include <cctype>

namespace karvelin {

namespace {
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}
}  // namespace

TComponent::TComponent(TComponent* owner) : FOwner(owner) {
  if (FOwner) {
    // Only the design state is inherited: a component created while its owner is loading starts
    // with FLoading false, so EndLoading() skips its Loaded() unless BeginLoading() runs again.
    FDesigning = FOwner->FDesigning;
    FOwner->InsertComponent(this);
  }
}

TComponent::~TComponent() {
  // Free what we own, last created first; each removal is announced to the
  // others, so no component keeps a reference to one already gone.
  while (!FComponents.empty()) {
    TComponent* c = FComponents.back();
    delete c;  // its destructor removes it from our list
  }
  if (FOwner) FOwner->RemoveComponent(this);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (TComponent* c : FComponents)
    if (SameName(c->FName, name)) return c;
  return nullptr;
}

void TComponent::SetDesigning(bool value) {
  FDesigning = value;
  for (TComponent* c : FComponents) c->SetDesigning(value);
}

void TComponent::BeginLoading() {
  FLoading = true;
  for (TComponent* c : FComponents) c->BeginLoading();
}

void TComponent::EndLoading() {
  // Owned components finish first, so an owner's Loaded() finds them loaded. The flag is cleared
  // before the call, and a second EndLoading() does not repeat it.
  for (TComponent* c : FComponents) c->EndLoading();
  if (FLoading) {
    FLoading = false;
    Loaded();
  }
}

TScheduler* TComponent::Scheduler() const {
  const TComponent* c = this;
  while (c->FOwner) c = c->FOwner;
  return c->FScheduler;
}

TChangeFanOut* TComponent::ChangeFanOut() const {
  const TComponent* c = this;
  while (c->FOwner) c = c->FOwner;
  return c->FChanges;
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  for (TComponent* c : FComponents)
    if (c != component) c->Notification(component, operation);
}

void TComponent::InsertComponent(TComponent* c) { FComponents.push_back(c); }

void TComponent::RemoveComponent(TComponent* c) {
  auto it = std::find(FComponents.begin(), FComponents.end(), c);
  if (it == FComponents.end()) return;
  FComponents.erase(it);
  // Erased first, c is not met by the forwarding loop. Its derived parts are already destroyed
  // here, so receivers may compare the pointer but not use it as its former class.
  Notification(c, TOperation::opRemove);
}

}  // namespace karvelin
