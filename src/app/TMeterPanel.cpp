/*
 * Turns clicks on the board into meter leads and shows what the meter reads between them. The
 * event filter converts a click from screen to sheet pixels, PutLeadAt finds the point near it,
 * and PutLead stores it as black or red in turn. Changes of the leads, the form, the aids or the
 * naming state all end in Refresh, which rebuilds the reading, the texts and the overlay from
 * FBlack and FRed, where -1 means a lead that is off. History rows are written only by PutLead, so
 * later changes of the circuit leave them as they were.
 */
#include "TMeterPanel.h"

#include <QAction>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include "TBoardView.h"
#include "TChangeNotifier.h"
#include "TEventPanel.h"
#include "TMainWindow.h"
#include "TMeter.h"
#include "TMeterLeads.h"
#include "TNetlist.h"
#include "TCircuitWords.h"
#include "TAidsState.h"
#include "TSessionContext.h"
#include "TScheduler.h"
#include "Unit1.h"

namespace karvelin {

TMeterPanel::TMeterPanel(TSessionContext& context, QWidget* parent)
    : QWidget(parent), FContext(context), FBoard(context.Window.Board()), FMeter(&context.Meter),
      FNotifier(new TChangeNotifier(this)) {
  setObjectName("MeterPanel");
  // The overlay is a child of the board, not of this panel, so the destructor has to delete it.
  FLeads = new TMeterLeads(FBoard);

  auto* layout = new QVBoxLayout(this);
  FReading = new QLabel;
  FReading->setObjectName("MeterReading");
  QFont big = FReading->font();
  big.setPixelSize(22);
  big.setBold(true);
  FReading->setFont(big);
  FReading->setAlignment(Qt::AlignCenter);
  FLeadsText = new QLabel;
  FLeadsText->setObjectName("MeterLeadsText");
  FLeadsText->setAlignment(Qt::AlignCenter);
  FLeadsText->setWordWrap(true);
  FHistory = new QTableWidget(0, 4);
  FHistory->setObjectName("MeterHistory");
  FHistory->setHorizontalHeaderLabels({tr("Time"), tr("Black lead"), tr("Red lead"), tr("Volts")});
  FHistory->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  FHistory->horizontalHeader()->setStretchLastSection(true);
  setMinimumWidth(340);
  FHistory->verticalHeader()->hide();
  FHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
  FOff = new QPushButton(tr("Take the leads off"));
  FOff->setObjectName("MeterLeadsOff");
  FOff->setToolTip(tr("Takes both leads off the sheet (Escape)"));
  layout->addWidget(FReading);
  layout->addWidget(FLeadsText);
  layout->addWidget(FHistory, 1);
  FNameWire = new QPushButton;
  FNameWire->setObjectName("MeterNameWire");
  FNameWire->setToolTip(tr("Names this wire as the fault you found in the exercise"));
  FNameWire->hide();
  layout->addWidget(FNameWire);
  layout->addWidget(FOff);
  connect(FOff, &QPushButton::clicked, this, &TMeterPanel::TakeLeadsOff);
  connect(FNameWire, &QPushButton::clicked, this, [this] {
    // The wire is worked out again at the click. Name is tested first because calling an empty
    // std::function throws.
    if (const std::string wire = WireBetweenLeads(); !wire.empty() && FContext.Naming.Name) FContext.Naming.Name(wire);
    Refresh();
  });
  connect(&context, &TSessionContext::namingChanged, this, &TMeterPanel::Refresh);

  // Escape anywhere in the window takes the leads off while they are on.
  FEscape = new QShortcut(QKeySequence(Qt::Key_Escape), &context.Top);
  // Enabled by Refresh only while the black lead is down, so that Escape stays free for other uses
  // the rest of the time.
  FEscape->setEnabled(false);
  connect(FEscape, &QShortcut::activated, this, &TMeterPanel::TakeLeadsOff);

  FBoard.installEventFilter(this);
  // Switching the tool off changes the cursor and the hint but leaves the leads where they are,
  // with their reading still live.
  FAidsTold = context.Aids.Subscribe([this] {
    FBoard.setCursor(ToolOn() ? Qt::CrossCursor : Qt::ArrowCursor);
    Refresh();
  });
  // Covers a tool that is already on when the panel is made.
  if (ToolOn()) FBoard.setCursor(Qt::CrossCursor);
  connect(FNotifier, &TChangeNotifier::changed, this, &TMeterPanel::Refresh);
  FTold = context.Form.Changes().Subscribe(*FNotifier);
  Refresh();
}

TMeterPanel::~TMeterPanel() {
  // The subscription is dropped first, so no change of the form reaches the panel while it is
  // taken apart. The overlay and the shortcut have the board and the top window as parents and
  // would otherwise outlive the panel.
  FTold = {};
  FBoard.removeEventFilter(this);
  FBoard.unsetCursor();
  delete FLeads;
  delete FEscape;
}

bool TMeterPanel::ToolOn() const {
  return FContext.Aids.On(TAidsState::TAid::Meter);
}

QString TMeterPanel::PointName(const TMeter& meter, int point) {
  return TCircuitWords::Point(meter.PointName(point));
}

bool TMeterPanel::PutLeadAt(double x, double y, double radius) {
  const int point = FMeter->NearestPoint(x, y, radius);
  if (point < 0) return false;
  // The lead is drawn at the place the meter gives for the point, not at the raw click.
  const auto [px, py] = FMeter->PointPlace(point, x, y);
  PutLead(point, QPointF(px, py));
  return true;
}

bool TMeterPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &FBoard || !ToolOn()) return false;
  if (event->type() == QEvent::MouseButtonPress) {
    auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() != Qt::LeftButton) return false;
    // The snap is so many screen pixels, whatever the zoom.
    const double zoom = FBoard.Zoom() > 0 ? FBoard.Zoom() : 1.0;
    PutLeadAt(press->position().x() / zoom, press->position().y() / zoom, SnapRadius / zoom);
    return true;  // the meter's click touches no element
  }
  // Qt sends the second press of a double click as this event, so it puts no lead down; swallowing
  // it also keeps it from the board.
  if (event->type() == QEvent::MouseButtonDblClick) return true;
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const double zoom = FBoard.Zoom() > 0 ? FBoard.Zoom() : 1.0;
    const int point = FMeter->NearestPoint(help->pos().x() / zoom, help->pos().y() / zoom, SnapRadius / zoom);
    if (point < 0) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(), "<b>" + PointName(*FMeter, point).toHtmlEscaped() + "</b><br><small>" +
                                                QString::fromStdString(FMeter->PointName(point)).toHtmlEscaped() +
                                                "</small>",
                         &FBoard);
    }
    return true;
  }
  return false;
}

// Black always starts a new pair and lifts the red lead. With clicks on points 3, 7 and 5, the
// first gives black 3, the second red 7 and a history row for (3, 7), and the third black 5 with
// red at -1 and no row.
void TMeterPanel::PutLead(int point, QPointF place) {
  if (FNextIsBlack) {
    FBlack = point;
    FBlackPlace = place;
    FRed = -1;
  } else {
    FRed = point;
    FRedPlace = place;
  }
  FNextIsBlack = !FNextIsBlack;
  Refresh();
  if (FBlack >= 0 && FRed >= 0) {
    const int row = FHistory->rowCount();
    FHistory->insertRow(row);
    const QString cells[] = {TEventPanel::TimeText(FContext.Scheduler.Now()), PointName(*FMeter, FBlack),
                             PointName(*FMeter, FRed), ReadingText()};
    for (int c = 0; c < 4; ++c) FHistory->setItem(row, c, new QTableWidgetItem(cells[c]));
    FHistory->scrollToBottom();
    // Sent after the row is in the table, so a listener finds the history up to date; the context
    // passes the same reading on to the rest of the session.
    emit measured(FBlack, FRed);
    emit FContext.measured(FBlack, FRed);
  }
}

void TMeterPanel::TakeLeadsOff() {
  FBlack = FRed = -1;
  // Without this, taking off a lone black lead would make the next click place a red one with no
  // black to measure against.
  FNextIsBlack = true;
  Refresh();
}

// Asks the meter afresh at each call and keeps nothing. Empty means that a lead is missing; a
// circuit that gives no voltage has its own text instead.
QString TMeterPanel::ReadingText() const {
  if (FBlack < 0 || FRed < 0) return {};
  const TReading r = FMeter->Read(FBlack, FRed);
  switch (r.Kind) {
    case TReading::Volts: return tr("%1 V").arg(QString::fromStdString(r.Text()));
    case TReading::Floating: return tr("no reading: the leads share no circuit");
    case TReading::Shorted: return tr("no reading: the supply is shorted");
  }
  return {};
}

// Safe to call at any time, since it only reads the lead state and writes it to the widgets. Any
// code that changes FBlack, FRed or their places must call it afterwards.
void TMeterPanel::Refresh() {
  const QString reading = ReadingText();
  // A null pointer stands for a lead that is off, so an old place left in FBlackPlace or FRedPlace
  // is not drawn.
  FLeads->SetLeads(FBlack >= 0 ? &FBlackPlace : nullptr, FRed >= 0 ? &FRedPlace : nullptr, reading);
  FEscape->setEnabled(FBlack >= 0);
  FOff->setEnabled(FBlack >= 0);
  // Open may be an empty function, so it is tested before it is called.
  const bool naming = FContext.Naming.Open && FContext.Naming.Open();
  FNameWire->setVisible(naming && !WireBetweenLeads().empty());
  if (FNameWire->isVisible())
    FNameWire->setText(tr("Name the wire %1 – %2 as broken").arg(PointName(*FMeter, FBlack), PointName(*FMeter, FRed)));
  if (FBlack < 0) {
    FReading->setText(QStringLiteral("—"));
    FLeadsText->setText(ToolOn() ? tr("Click a terminal or a wire for the black lead.")
                                 : tr("Turn the meter on (F9), then click a terminal or a wire for the black lead."));
  } else if (FRed < 0) {
    FReading->setText(QStringLiteral("—"));
    FLeadsText->setText(tr("Black lead on %1. Click the point for the red lead.").arg(PointName(*FMeter, FBlack)));
  } else {
    FReading->setText(reading);
    FLeadsText->setText(tr("Red lead on %1 against the black on %2").arg(PointName(*FMeter, FRed), PointName(*FMeter, FBlack)));
  }
}

// Looks the two point names up in the netlist; a negative index means no wire joins them, which
// gives an empty string and hides the naming button.
std::string TMeterPanel::WireBetweenLeads() const {
  if (FBlack < 0 || FRed < 0) return {};
  const TNetlist& netlist = FMeter->Netlist();
  const int wire = netlist.WireIndex(FMeter->PointName(FBlack), FMeter->PointName(FRed));
  return wire < 0 ? std::string() : "WIRE:" + netlist.WireName(wire);
}

}  // namespace karvelin
