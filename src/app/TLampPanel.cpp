/*
 * Draws a row of lamp pictures with the point's position and the last throw's duration below, fed
 * by two subscriptions to the form's changes. Changed() looks at single property changes and does
 * only the timing, while Refresh() runs from the notifier and brings the pictures and the position
 * up to date. Both read the form's own objects, so the form must outlive the panel.
 */
#include "TLampPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include <QCoreApplication>
#include <algorithm>

#include "TChangeNotifier.h"
#include "TCircuit.h"
#include "TNetlist.h"
#include "TSessionContext.h"
#include "Unit1.h"

namespace karvelin {

namespace {

constexpr int cLampSize = 56;

// The lamp's frames: 0 unlit, 1 green, 2 yellow, 3 red.
QColor LampColour(int frame) {
  switch (frame) {
    case 1: return QColor(0, 220, 0);
    case 2: return QColor(255, 220, 0);
    case 3: return QColor(235, 0, 0);
    default: return QColor(70, 70, 70);
  }
}

// The pixmap is sized in device pixels but painted in logical ones: at a ratio of 2 it holds 112 x
// 112 pixels, while the coordinates still run to 56.
QPixmap LampPicture(int frame, qreal dpr) {
  QPixmap p(QSize(cLampSize, cLampSize) * dpr);
  p.setDevicePixelRatio(dpr);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(Qt::black, 2));
  const QColor c = LampColour(frame);
  QRadialGradient shine(QPointF(cLampSize * 0.38, cLampSize * 0.35), cLampSize * 0.6);
  shine.setColorAt(0, frame ? c.lighter(160) : c.lighter(130));
  shine.setColorAt(1, c);
  g.setBrush(shine);
  // The 2-pixel pen is centred on the ellipse's edge, so the outline reaches from 2 to 54 and is
  // not cut off.
  g.drawEllipse(QRectF(3, 3, cLampSize - 6, cLampSize - 6));
  return p;
}

}  // namespace

TLampPanel::TLampPanel(TSessionContext& context, QWidget* parent)
    : QWidget(parent), FForm(context.Form),
      FNotifier(new TChangeNotifier(this)) {
  setObjectName("LampPanel");
  auto* grid = new QGridLayout(this);
  // The circuit's lamps, left to right as the sheet draws them top to
  // bottom, each marked as there (З green, К red, Ж yellow).
  std::vector<const TCircuitRow*> rows;
  // Rows whose element is not found as a TGifAnimator are dropped here, so the later lookups can
  // be used without a null check.
  for (const TCircuitRow& row : FForm.Circuit().Rows())
    if (row.Kind == TCircuitKind::Lamp && FForm.FindComponentAs<TGifAnimator>(row.Element)) rows.push_back(&row);
  auto top = [this](const TCircuitRow* r) { return FForm.FindComponentAs<TGifAnimator>(r->Element)->Top(); };
  // Lamps at the same height keep the order of the circuit's rows.
  std::stable_sort(rows.begin(), rows.end(), [&](auto* a, auto* b) { return top(a) < top(b); });
  for (const TCircuitRow* row : rows) {
    const int column = int(FLamps.size());
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("lamp_") + row->Element);
    picture->setAlignment(Qt::AlignCenter);
    picture->setToolTip(QCoreApplication::translate("Circuit", row->Role));
    auto* mark = new QLabel(QString::fromStdString(std::string(TNetlist::Sheet().Designation(row->Element))));
    mark->setAlignment(Qt::AlignCenter);
    grid->addWidget(picture, 0, column);
    grid->addWidget(mark, 1, column);
    FLamps.push_back({FForm.FindComponentAs<TGifAnimator>(row->Element), picture});
  }
  // With no lamps at all the texts below still need a span of one column.
  const int columns = std::max(1, int(FLamps.size()));
  FPosition = new QLabel;
  FPosition->setObjectName("PointPosition");
  QFont big = FPosition->font();
  big.setPixelSize(18);
  big.setBold(true);
  FPosition->setFont(big);
  FPosition->setAlignment(Qt::AlignCenter);
  FLastThrow = new QLabel;
  FLastThrow->setObjectName("LastThrow");
  FLastThrow->setAlignment(Qt::AlignCenter);
  grid->addWidget(FPosition, 2, 0, 1, columns);
  grid->addWidget(FLastThrow, 3, 0, 1, columns);
  grid->setRowStretch(4, 1);
  connect(FNotifier, &TChangeNotifier::changed, this, &TLampPanel::Refresh);
  FTold[0] = FForm.Changes().Subscribe(*this);
  FTold[1] = FForm.Changes().Subscribe(*FNotifier);
  Refresh();
}

// FTold is the last member and is destroyed first, before the base class deletes the notifier that
// one of the subscriptions refers to.
TLampPanel::~TLampPanel() = default;

void TLampPanel::Changed(const TComponent& component, std::string_view property, const TPropValue& value) {
  // Told in the circuit's time: a throw takes as long at 5x as at 1x.
  const std::int64_t now = FForm.CircuitTime();
  // The component and property are tested before the value is read, because std::get throws when
  // the variant holds another type.
  if (&component == FForm.NPS && property == "Bsost" && std::get<bool>(value)) {
    // The hold keeps НПС up for the whole throw: it picks up once per throw.
    FThrowStart = now;
  } else if ((&component == FForm.L_G || &component == FForm.L_Y) && property == "frame" &&
             std::get<long long>(value) != 0 && FThrowStart) {
    // A start at 12000 and a lamp at 15250 give 3250, shown as 3.250 s. Clearing the start makes
    // later lamp changes leave the result alone until the next throw.
    const std::int64_t took = now - *FThrowStart;
    FThrowStart.reset();
    FLastThrow->setText(tr("Last throw took %1 s").arg(double(took) / 1000, 0, 'f', 3));
  }
}

// The order of the tests matters: a throw in progress wins over a lit lamp, and L_G wins over L_Y.
QString TLampPanel::PositionText() const {
  if (FForm.Dvigatel->Bsost()) return tr("being thrown");
  if (FForm.L_G->FrameIndex() != 0) return tr("plus");
  if (FForm.L_Y->FrameIndex() != 0) return tr("minus");
  return tr("no control");
}

void TLampPanel::Refresh() {
  for (TLamp& lamp : FLamps) {
    // Drawn starts with a ratio of 0, which no screen has, so the first pass draws every lamp.
    const std::pair<int, qreal> shown{lamp.Element->FrameIndex(), devicePixelRatioF()};
    if (lamp.Drawn == shown) continue;
    lamp.Drawn = shown;
    lamp.Picture->setPixmap(LampPicture(shown.first, shown.second));
  }
  FPosition->setText(PositionText());
  if (FLastThrow->text().isEmpty()) FLastThrow->setText(tr("No throw yet"));
}

}  // namespace karvelin
