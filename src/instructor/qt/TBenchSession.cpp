/*
 * Ties the recorders, the player and the marker to the form's change notices through subscriptions
 * held here. Text the player writes goes through FDiscard into FRows, which cuts it into rows for
 * OnRow.
 */
#include "TBenchSession.h"

#include "TBoard.h"
#include "TScriptPlayer.h"
#include "Unit1.h"

namespace karvelin {

TBenchSession::TBenchSession(TForm1& form, TScheduler& scheduler, TMeter& meter)
    : Form(form), Scheduler(scheduler), Meter(meter), Catalog(form), Recorder(form),
      Actions(form, scheduler) {
  FRows.Owner = this;
  FRecorderTold = Form.Changes().Subscribe(Recorder);
  FActionsTold = Form.Changes().Subscribe(Actions);
}

TBenchSession::~TBenchSession() {
  FMarkerTold.Reset();
  FActionsTold.Reset();
  FRecorderTold.Reset();
}

int TBenchSession::TRowBuffer::overflow(int c) {
  if (c == traits_type::eof()) return c;
  if (c != '\n') {
    // With no put area set, characters arrive here one by one; a row keeps its first 4096 and
    // drops the rest.
    if (Row.size() < 4096) Row += char(c);
    return c;
  }
  if (Owner->OnRow) Owner->OnRow(Row);
  Row.clear();
  return c;
}

TScriptPlayer& TBenchSession::Player() {
  if (!FPlayer) {
    // The player holds on to the board, so the board is made first.
    FBoard = std::make_unique<TBoard>(Form, Form.im_ch->BoundsRect());
    FPlayer = std::make_unique<TScriptPlayer>(Scheduler, Form, Catalog, *FBoard, FDiscard);
    FPlayer->SetMeter(&Meter, [this](int black, int red) {
      if (OnMeasure) OnMeasure(black, red);
    });
  }
  return *FPlayer;
}

void TBenchSession::SetMarker(std::unique_ptr<TExerciseMarker> marker) {
  // Unsubscribed before the assignment below destroys the old marker.
  FMarkerTold.Reset();
  FMarker = std::move(marker);
  if (FMarker) FMarkerTold = Form.Changes().Subscribe(*FMarker);
}

}  // namespace karvelin
