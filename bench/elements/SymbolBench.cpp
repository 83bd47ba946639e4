// Paints per second of the relay and contact symbols at the circuit's usual
// scale (40). The relay's paint includes its two flood fills of the coil.
#include <benchmark/benchmark.h>

#include "Kont.h"
#include "ReleSE.h"
#include "TCanvas.h"
#include "TForm.h"
#include "TScheduler.h"

using namespace karvelin;

namespace {

struct Host {
  TScheduler scheduler;
  TForm form{nullptr, &scheduler};
  TBitmap sheet{200, 200, clSilver};
  TCanvas canvas{sheet};

  void Place(TGraphicControl& e) {
    e.SetBounds(10, 10, e.Width(), e.Height());
    Paint(e);  // the first paint gives the element its size
    e.SetBounds(10, 10, e.Width(), e.Height());
  }
  void Paint(TGraphicControl& e) {
    canvas.SetOrigin(e.Left(), e.Top());
    canvas.SetClip(e.BoundsRect());
    e.PaintTo(canvas);
  }
};

// Kind 0 fills the whole circle at the first point (the second finds it lime
// already); kind 2 fills both halves, one at each point.
void BM_RelayPaint(benchmark::State& state) {
  Host host;
  auto* relay = new TRel(&host.form);
  relay->SetReleType(std::uint8_t(state.range(0)));
  relay->SetSizeMulti(40);
  relay->SetBsost(true);
  host.Place(*relay);
  for (auto _ : state) {
    host.Paint(*relay);
    benchmark::DoNotOptimize(host.sheet.Data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RelayPaint)->Arg(0)->Arg(2);

// A neutral contact in motion (green border, blade mid-travel), and a polar one at rest.
void BM_ContactPaint(benchmark::State& state) {
  Host host;
  auto* contact = new TKont(&host.form);
  contact->SetSizeMulti(40);
  if (state.range(0) == 0) {
    auto* relay = new TRel(&host.form);
    relay->SetNext(contact);
    contact->SetFirst(relay);
    relay->SetBsost(true);
    host.scheduler.AdvanceBy(6 * relay->NeutralStepTime());
    contact->FollowNeutral();
  } else {
    contact->SetTypeEl(tePolar);
    contact->SetSide(sRightBottom);
    contact->SetDegrees(-15);
  }
  host.Place(*contact);
  for (auto _ : state) {
    host.Paint(*contact);
    benchmark::DoNotOptimize(host.sheet.Data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ContactPaint)->Arg(0)->Arg(1);

}  // namespace
