#pragma once
#include <QObject>

#include "TChangeObserver.h"

namespace karvelin {

// Turns the model's changes into one Qt signal per pass of the event loop:
// a view that shows a summary (the status sentence, the lamps) recomputes
// it once however many changes a tick makes.
class TChangeNotifier : public QObject, public TChangeObserver {
  Q_OBJECT
 public:
  using QObject::QObject;
  void Changed(const TComponent&, std::string_view, const TPropValue&) override {
    if (FPosted) return;
    FPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          FPosted = false;
          emit changed();
        },
        Qt::QueuedConnection);
  }

 signals:
  void changed();

 private:
  bool FPosted = false;
};

}  // namespace karvelin
