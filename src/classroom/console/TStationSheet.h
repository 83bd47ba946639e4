#pragma once
#include <QWidget>
#include <memory>
#include <string>

#include "TClassMessage.h"
#include "TStationMirror.h"

class QLabel;
class QScrollArea;

namespace karvelin {

class TBoardView;

// One station's sheet on the console, read-only: the station's circuit
// rebuilt from its log and followed from its live changes, drawn by the
// same board as the trainee's own window.
class TStationSheet : public QWidget {
  Q_OBJECT
 public:
  TStationSheet(const QString& station, const QString& trainee, QWidget* parent = nullptr);
  ~TStationSheet() override;

  // A history, action or clock message of the station.
  void Follow(const TClassMessage& message);
  bool Loaded() const { return FLoaded; }

 private:
  void Rebuild();

  TStationMirror FMirror;
  QScrollArea* FScroll = nullptr;
  QLabel* FStatus = nullptr;
  TBoardView* FView = nullptr;
  bool FLoaded = false;
};

}  // namespace karvelin
