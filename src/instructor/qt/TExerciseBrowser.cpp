/*
 * Reads a folder of exercises once, when the dialog is built, and lets the user pick one. The
 * constructor turns each file into an entry of ready-made texts, then adds one tree row per entry
 * in the same order. The row number is the link between the two, so the list must stay unsorted
 * and FEntries unchanged afterwards. A non-empty Error marks an entry that cannot be opened, and
 * both Show and Chosen go by it. Moving to another row runs Show, which fills the task and sets
 * the Open button from Chosen.
 */
#include "TExerciseBrowser.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "TCircuitWords.h"
#include "TExercise.h"
#include "TExercisePanel.h"

namespace karvelin {

TExerciseBrowser::TExerciseBrowser(const QString& folder, const TElementCatalog& catalog, const QString& language,
                                   const TReader& read, QWidget* parent)
    : QDialog(parent) {
  setObjectName("ExerciseBrowser");
  setWindowTitle(tr("Exercises"));
  const std::string lang = language.toStdString();
  const QDir dir(folder);
  for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("*.exercise")}, QDir::Files | QDir::Readable,
                                                 QDir::Name | QDir::LocaleAware)) {
    TEntry e;
    e.Path = file.absoluteFilePath();
    std::string text;
    TExercise exercise;
    // A reader that returns false has to fill e.Error, since later code tells a bad entry by that
    // string alone. The empty branch keeps such a file from being parsed.
    if (!read(e.Path, text, e.Error)) {
    } else if (!exercise.Parse(text, catalog)) {
      e.Error = tr("Line %1: %2").arg(exercise.Error()->Line).arg(TCircuitWords::Script(exercise.Error()->Text));
    } else {
      e.Title = QString::fromStdString(exercise.Title(lang));
      e.Trains = Trains(exercise);
      e.Allows = Allows(exercise);
      e.TaskHtml = TExercisePanel::TaskHtml(QString::fromStdString(exercise.Task(lang)));
    }
    // Both kinds of failure, reading and parsing, end here: the file name stands in for the title,
    // and Allows and TaskHtml stay empty.
    if (!e.Error.isEmpty()) {
      e.Title = file.fileName();
      e.Trains = tr("Cannot be opened");
    }
    FEntries.push_back(std::move(e));
  }

  FWhere = new QLabel(FEntries.empty() ? tr("There are no exercises in %1. Keep there the exercises your instructor "
                                          "gives you, or open one from elsewhere with File → Open exercise…")
                                           .arg(QDir::toNativeSeparators(folder))
                                       : tr("The exercises in %1:").arg(QDir::toNativeSeparators(folder)));
  FWhere->setWordWrap(true);
  FWhere->setTextInteractionFlags(Qt::TextSelectableByMouse);

  FList = new QTreeWidget;
  FList->setObjectName("ExerciseList");
  FList->setRootIsDecorated(false);
  FList->setAllColumnsShowFocus(true);
  FList->setUniformRowHeights(true);
  FList->setHeaderLabels({tr("Exercise"), tr("What it trains"), tr("Aids and meter")});
  FList->setAccessibleName(tr("Exercises"));
  for (const TEntry& e : FEntries) {
    auto* item = new QTreeWidgetItem(FList, {e.Title, e.Trains, e.Allows});
    item->setToolTip(0, QDir::toNativeSeparators(e.Path));
    if (!e.Error.isEmpty()) {
      // The row stays enabled, so it can still become the current one and let Show explain the
      // error. That is why Chosen tests Error and does not rely on this flag.
      item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
      item->setForeground(0, palette().brush(QPalette::Disabled, QPalette::Text));
      item->setForeground(1, palette().brush(QPalette::Disabled, QPalette::Text));
      item->setToolTip(1, e.Error);
    }
  }
  FList->header()->setStretchLastSection(true);
  for (int c = 0; c < FList->columnCount(); ++c) FList->resizeColumnToContents(c);

  auto* taskLabel = new QLabel(tr("&Task:"));
  FTask = new QTextBrowser;
  FTask->setObjectName("ExerciseTask");
  // A click on a link in the task must not replace the task with another page.
  FTask->setOpenLinks(false);
  taskLabel->setBuddy(FTask);

  FButtons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
  connect(FButtons, &QDialogButtonBox::accepted, this, [this] {
    // Activating a row does not pass through the Open button, so its disabled state is no guard
    // there; both ways of accepting ask Chosen.
    if (!Chosen().isEmpty()) accept();
  });
  connect(FButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Show uses FTask and FButtons, so both exist before this connection and before a current row is
  // set below.
  connect(FList, &QTreeWidget::currentItemChanged, this, [this] { Show(FList->indexOfTopLevelItem(FList->currentItem())); });
  connect(FList, &QTreeWidget::itemActivated, this, [this] {
    if (!Chosen().isEmpty()) accept();
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FWhere);
  layout->addWidget(FList, 3);
  layout->addWidget(taskLabel);
  layout->addWidget(FTask, 2);
  layout->addWidget(FButtons);

  // The first that opens is chosen, so that Enter opens it.
  int first = 0;
  while (first < int(FEntries.size()) && !FEntries[std::size_t(first)].Error.isEmpty()) ++first;
  if (first < int(FEntries.size())) FList->setCurrentItem(FList->topLevelItem(first));
  // Called directly as well, because with no entry that opens no current row was set and no signal
  // came; the row is then -1, which clears the task and disables Open.
  Show(FList->indexOfTopLevelItem(FList->currentItem()));
  FList->setFocus();
  // Wide enough for every column whole, as far as the screen allows.
  const int wanted = FList->header()->length() + 80;
  const int room = parent && parent->screen() ? parent->screen()->availableGeometry().width() * 9 / 10 : wanted;
  // The upper bound is raised to at least 720, since qBound needs its minimum not above its
  // maximum. On a screen 1280 wide the room is 1152, so a wanted width of 1500 becomes 1152 and
  // one of 600 becomes 720.
  resize(qBound(720, wanted, qMax(720, room)), 560);
}

QString TExerciseBrowser::Chosen() const {
  // With no current item the index is -1, so the row is tested before it is used on FEntries.
  const int row = FList->indexOfTopLevelItem(FList->currentItem());
  return row >= 0 && FEntries[std::size_t(row)].Error.isEmpty() ? FEntries[std::size_t(row)].Path : QString();
}

void TExerciseBrowser::Show(int row) {
  if (row < 0) {
    FTask->clear();
  } else {
    const TEntry& e = FEntries[std::size_t(row)];
    if (e.Error.isEmpty())
      FTask->setHtml(e.TaskHtml);
    else
      FTask->setPlainText(tr("%1 cannot be opened: %2").arg(QDir::toNativeSeparators(e.Path), e.Error));
  }
  FButtons->button(QDialogButtonBox::Open)->setEnabled(!Chosen().isEmpty());
}

QString TExerciseBrowser::Trains(const TExercise& exercise) {
  // Naming and reaching a state are judged apart: both present give the combined wording, names
  // alone the wording by count, and everything else falls to the last line.
  const int names = int(exercise.ToName().size());
  const bool reach = !exercise.Goals().empty();
  if (names > 0 && reach) return tr("Finding a fault and bringing the circuit back to work");
  // The source's English has no plural forms of its own: one is written apart.
  if (names == 1) return tr("Finding a fault: name the faulty element");
  if (names > 1) return tr("Finding faults: name %n faulty elements", "", names);
  return tr("Working the circuit: bring about what the task asks");
}

QString TExerciseBrowser::Allows(const TExercise& exercise) {
  QStringList parts;
  QStringList withheld;
  // Matched by index with TExercise::AidNames, so the two must keep the same order and length.
  // QT_TR_NOOP only marks the words for translation; tr looks them up in the loop.
  const char* const aidWords[] = {QT_TR_NOOP("current paths"), QT_TR_NOOP("relay marks"), QT_TR_NOOP("element details"),
                                  QT_TR_NOOP("tooltips")};
  int allowed = 0;
  for (std::size_t i = 0; i < std::size(TExercise::AidNames); ++i) {
    if (exercise.AidAllowed(TExercise::AidNames[i]))
      ++allowed;
    else
      withheld << tr(aidWords[i]);
  }
  if (allowed == 0)
    parts << tr("no aids");
  else if (withheld.isEmpty())
    parts << tr("aids");
  else
    parts << tr("aids except %1").arg(withheld.join(QStringLiteral(", ")));
  // A negative budget means no limit and gives plain "meter". With only the aid at index 3
  // withheld, a budget of 12 and one wrong name allowed, the result is "aids except tooltips;
  // meter: at most 12 readings; one wrong name forgiven".
  if (!exercise.MeterAllowed())
    parts << tr("no meter");
  else if (exercise.MeasuringBudget() >= 0)
    parts << (exercise.MeasuringBudget() == 1 ? tr("meter: one reading")
                                              : tr("meter: at most %n readings", "", exercise.MeasuringBudget()));
  else
    parts << tr("meter");
  if (exercise.WrongNamesAllowed() == 1) parts << tr("one wrong name forgiven");
  if (exercise.WrongNamesAllowed() > 1) parts << tr("%n wrong names forgiven", "", exercise.WrongNamesAllowed());
  return parts.join(QStringLiteral("; "));
}

}  // namespace karvelin
