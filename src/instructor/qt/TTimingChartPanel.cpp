/*
 * Builds what surrounds the chart: a checkable list of signals, a toolbar, the cursors' reading
 * and the exports, around one TTimingChartView that does the drawing. The list decides which rows
 * are shown: ticking, dragging and ChooseRows end in RowsEdited, which hands the ticked signals to
 * the view in list order. The view reports back by signals, which keep the reading and the Follow
 * button in step. A timer lets the view catch up with the recorder, which is held by reference and
 * must outlive the panel.
 */
#include "TTimingChartPanel.h"

#include <QBuffer>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <sstream>

#include "TCircuitTable.h"
#include "TTimingChartView.h"
#include "TTimingRecorder.h"
#include "TUserFile.h"
#include "TVcdWriter.h"

namespace karvelin {

namespace {

// The chart follows the run at this pace while it is shown.
constexpr int kRefreshMs = 100;

}  // namespace

// The labels are proposals: ChooseRows passes over one the recorder does not know, so a kind may
// name rows without asking whether they exist.
std::vector<std::string> TTimingChartPanel::DefaultRows() const {
  std::vector<std::string> rows;
  for (const TCircuitRow& r : TCircuitTable::Rows()) {
    if (r.Command == TCircuitCommand::None || r.Command == TCircuitCommand::Condition) continue;
    const std::string element = r.Element;
    switch (r.Kind) {
      case TCircuitKind::Relay:
        // Find gives a negative index for an unknown label; only then does the relay fall back to
        // its coil row.
        rows.push_back(element + (FRecorder.Find(element + " neutral") >= 0 ? " neutral" : " coil"));
        break;
      case TCircuitKind::PolarRelay:
        rows.push_back(element + " neutral");  // left out where the relay has no neutral armature
        rows.push_back(element + " polar");
        break;
      case TCircuitKind::Motor:
        rows.push_back(element + " running");
        rows.push_back(element + " position");
        break;
      case TCircuitKind::Lamp:
        rows.push_back(element);
        break;
      default:  // the conditions, the inputs, the hold, the 3D view's shaft
        break;
    }
  }
  return rows;
}

TTimingChartPanel::TTimingChartPanel(const TTimingRecorder& recorder, QWidget* parent)
    : QWidget(parent), FRecorder(recorder) {
  setObjectName("TimingChartPanel");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* tools = new QToolBar;
  tools->setIconSize(QSize(16, 16));
  layout->addWidget(tools);

  auto* splitter = new QSplitter(Qt::Horizontal);
  FRowList = new QListWidget;
  FRowList->setObjectName("TimingRows");
  FRowList->setToolTip(tr("Tick the rows to show; drag them into the order you want."));
  FRowList->setDragDropMode(QAbstractItemView::InternalMove);
  FRowList->setDefaultDropAction(Qt::MoveAction);
  // The items are filled in before itemChanged is connected, so this loop does not call
  // RowsEdited. Each item carries its signal's index, because its place in the list changes when
  // it is dragged.
  for (std::size_t i = 0; i < recorder.Signals().size(); ++i) {
    auto* item = new QListWidgetItem(TTimingChartView::RowName(recorder.Signals()[i]), FRowList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
    item->setData(Qt::UserRole, qulonglong(i));
    item->setCheckState(Qt::Unchecked);
  }
  FRowList->setMaximumWidth(180);
  FRowList->hide();
  splitter->addWidget(FRowList);

  FView = new TTimingChartView(recorder);
  FView->setObjectName("TimingChart");
  auto* scroll = new QScrollArea;
  scroll->setWidget(FView);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  splitter->addWidget(scroll);
  splitter->setStretchFactor(1, 1);
  layout->addWidget(splitter, 1);

  FReading = new QLabel;
  FReading->setObjectName("TimingReading");
  FReading->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(FReading);

  QAction* rows = tools->addAction(tr("Rows"));
  rows->setCheckable(true);
  rows->setToolTip(tr("Choose and order the rows"));
  connect(rows, &QAction::toggled, FRowList, &QWidget::setVisible);
  tools->addAction(tr("Zoom in"), FView, &TTimingChartView::ZoomIn);
  tools->addAction(tr("Zoom out"), FView, &TTimingChartView::ZoomOut);
  tools->addAction(tr("Whole run"), this, [this] {
    // Following goes off first; otherwise the next Refresh would move the left edge away from the
    // start of the run.
    FView->SetFollow(false);
    FView->FitAll();
  });
  QAction* follow = tools->addAction(tr("Follow"));
  follow->setCheckable(true);
  follow->setChecked(true);
  follow->setToolTip(tr("Keep the present moment in view"));
  connect(follow, &QAction::toggled, FView, &TTimingChartView::SetFollow);
  connect(FView, &TTimingChartView::viewChanged, follow, [this, follow] {
    // The button only mirrors the view here: without the blocker, toggled would call SetFollow
    // again from inside the view's own change.
    const QSignalBlocker block(follow);
    follow->setChecked(FView->Follow());
  });
  tools->addAction(tr("Clear cursors"), this, [this] { FView->SetCursors(std::nullopt, std::nullopt); });
  tools->addSeparator();
  tools->addAction(tr("Export PNG…"), this, &TTimingChartPanel::AskExportPng);
  tools->addAction(tr("Export VCD…"), this, &TTimingChartPanel::AskExportVcd);

  connect(FRowList->model(), &QAbstractItemModel::rowsMoved, this, &TTimingChartPanel::RowsEdited);
  connect(FRowList, &QListWidget::itemChanged, this, &TTimingChartPanel::RowsEdited);
  connect(FView, &TTimingChartView::cursorsChanged, this, [this] { FReading->setText(FView->CursorText()); });
  FReading->setText(FView->CursorText());
  // Comes after the list and the view are made, since it reorders the one and sets the rows of the
  // other.
  ChooseRows(DefaultRows());

  FRefresh = new QTimer(this);
  connect(FRefresh, &QTimer::timeout, this, [this] {
    // A hidden chart is skipped; the first tick after it is shown again finds the recorder changed
    // and catches up.
    if (FView->isVisible()) FView->Refresh();
  });
  FRefresh->start(kRefreshMs);
}

void TTimingChartPanel::ChooseRows(const std::vector<std::string>& labels) {
  // Every setCheckState would otherwise emit itemChanged and run RowsEdited on a half-sorted list;
  // it is called once at the end instead.
  const QSignalBlocker block(FRowList);
  for (int i = 0; i < FRowList->count(); ++i) FRowList->item(i)->setCheckState(Qt::Unchecked);
  int place = 0;
  for (const std::string& label : labels) {
    // The list shows the rows by the sheet's names; a label finds its row.
    const int signal = FRecorder.Find(label);
    int at = -1;
    // An unknown label has a negative signal, so the search does not start and the label is passed
    // over.
    for (int i = 0; i < FRowList->count() && at < 0 && signal >= 0; ++i)
      if (FRowList->item(i)->data(Qt::UserRole).toInt() == signal) at = i;
    if (at < 0) continue;
    // Chosen items gather at the top. With A, B, C in the list and the labels B, A: B is taken
    // from 1 and put at 0, then A, now at 1, is put back at 1, giving B, A, C.
    QListWidgetItem* item = FRowList->takeItem(at);
    item->setCheckState(Qt::Checked);
    FRowList->insertItem(place++, item);
  }
  RowsEdited();
}

// Reads the whole list afresh on each edit, so the order of the ticked items becomes the order of
// the rows; with nothing ticked the view gets an empty set.
void TTimingChartPanel::RowsEdited() {
  std::vector<std::size_t> rows;
  for (int i = 0; i < FRowList->count(); ++i)
    if (FRowList->item(i)->checkState() == Qt::Checked)
      rows.push_back(std::size_t(FRowList->item(i)->data(Qt::UserRole).toULongLong()));
  FView->SetRows(std::move(rows));
}

bool TTimingChartPanel::ExportPng(const QString& path, QString& error) const {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // The grab covers the whole chart widget, with rows scrolled out of sight too, at its present
  // zoom. It is encoded in memory first, so a failure here leaves the user's file untouched.
  if (!FView->grab().save(&buffer, "PNG")) {
    error = tr("Cannot make the picture of the chart.");
    return false;
  }
  return TUserFile::Write(path, std::string_view(png.constData(), std::size_t(png.size())), error);
}

bool TTimingChartPanel::ExportVcd(const QString& path, QString& error) const {
  std::ostringstream vcd;
  // Takes the rows shown, in their order; the zoom and the cursors play no part in this export.
  TVcdWriter::Write(vcd, FRecorder, FView->Rows());
  return TUserFile::Write(path, vcd.view(), error);
}

void TTimingChartPanel::AskExportPng() {
  const QString path = TUserFile::AskSave(this, tr("Export the timing chart as PNG"), QStringLiteral("timing.png"),
                                          tr("PNG pictures (*.png)"), QStringLiteral("png"));
  QString error;
  // An empty path means there is nowhere to write, so nothing is exported and no warning is shown.
  if (!path.isEmpty() && !ExportPng(path, error)) TUserFile::Warn(this, tr("Export PNG"), error);
}

void TTimingChartPanel::AskExportVcd() {
  const QString path = TUserFile::AskSave(this, tr("Export the timing chart as a value change dump"),
                                          QStringLiteral("timing.vcd"), tr("Value change dumps (*.vcd)"),
                                          QStringLiteral("vcd"));
  QString error;
  if (!path.isEmpty() && !ExportVcd(path, error)) TUserFile::Warn(this, tr("Export VCD"), error);
}

}  // namespace karvelin
