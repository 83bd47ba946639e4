#pragma once
#include <QWidget>
#include <utility>
#include <cstdint>
#include <optional>

#include "TChangeObserver.h"
#include "TSubscription.h"

class QLabel;

namespace karvelin {

class TChangeNotifier;
class TForm1;
class TSessionContext;

// The panel's three lamps drawn large, the point's position in words (plus,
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
  QLabel* FLamps[3] = {};
  // What each lamp's picture shows (frame, device pixel ratio): a picture is
  // drawn again only when that changes, not at every change of the circuit.
  std::pair<int, qreal> FDrawn[3] = {{-1, 0}, {-1, 0}, {-1, 0}};
  QLabel* FPosition = nullptr;
  QLabel* FLastThrow = nullptr;
  std::optional<std::int64_t> FThrowStart;
  TSubscription FTold[2];
};

}  // namespace karvelin
