#pragma once
#include <QWidget>
#include <utility>
#include <cstdint>
#include <optional>
#include <vector>

#include "TChangeObserver.h"
#include "TSubscription.h"

class QLabel;

namespace karvelin {

class TChangeNotifier;
class TForm1;
class TGifAnimator;
class TSessionContext;

// The panel's lamps drawn large (the circuit's lamps, each marked as the
// sheet marks it, in the order the sheet draws them, with its role as its
// tip), the point's position in words (plus,
// minus, being thrown, no control) and how long the last throw took, from
// the start relay picking up to a control lamp lighting (virtual time).
class TLampPanel : public QWidget, public TChangeObserver {
  Q_OBJECT
 public:
  explicit TLampPanel(TSessionContext& context, QWidget* parent = nullptr);
  ~TLampPanel() override;

  void Changed(const TComponent& component, std::string_view property, const TPropValue& value) override;
  // The point's position in words, as shown.
  QString PositionText() const;

 private:
  void Refresh();

  TForm1& FForm;
  TChangeNotifier* FNotifier;
  struct TLamp {
    const TGifAnimator* Element;
    QLabel* Picture;
    // What the picture shows (frame, device pixel ratio): it is drawn again
    // only when that changes, not at every change of the circuit.
    std::pair<int, qreal> Drawn{-1, 0};
  };
  std::vector<TLamp> FLamps;
  QLabel* FPosition = nullptr;
  QLabel* FLastThrow = nullptr;
  std::optional<std::int64_t> FThrowStart;
  TSubscription FTold[2];
};

}  // namespace karvelin
