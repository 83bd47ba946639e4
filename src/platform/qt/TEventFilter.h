#pragma once
#include <QObject>
#include <functional>

namespace karvelin {

// An event filter that hands every event to a function; true stops it.
// Installed on the application, it sees each event once per receiver, apart
// from any filter a widget installs on its children for itself.
class TEventFilter : public QObject {
 public:
  explicit TEventFilter(std::function<bool(QObject*, QEvent*)> filter) : FFilter(std::move(filter)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override { return FFilter(watched, event); }

 private:
  std::function<bool(QObject*, QEvent*)> FFilter;
};

}  // namespace karvelin
