/*
 * Shows an exercise's title, task and status, and passes button clicks on as signals without
 * acting on them. SetExercise puts the panel into its idle or running state, ShowProgress rewrites
 * the status during the attempt, and ShowResult closes it. The panel copies the texts it needs and
 * does not store the exercise or the result passed to it.
 */
#include "TExercisePanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "TExercise.h"
#include "TCircuitWords.h"
#include "TExerciseReport.h"
#include "TExerciseResult.h"

namespace karvelin {

namespace {

// The elements named as faulty, as the sheet names them ("ОК", never "OK").
QString Names(const std::vector<std::string>& names) {
  QStringList list;
  for (const std::string& n : names) list << TCircuitWords::Faulty(n);
  // A free function has no tr of its own; going through the panel puts the word in the panel's
  // translation context.
  return list.isEmpty() ? TExercisePanel::tr("none") : list.join(", ");
}

}  // namespace

TExercisePanel::TExercisePanel(QWidget* parent) : QWidget(parent) {
  setObjectName("ExercisePanel");
  auto* layout = new QVBoxLayout(this);
  FTitle = new QLabel;
  FTitle->setObjectName("ExerciseTitle");
  // The title comes from the exercise file: shown as written, never as markup.
  FTitle->setTextFormat(Qt::PlainText);
  FTitle->setWordWrap(true);
  QFont bold = FTitle->font();
  bold.setBold(true);
  // pixelSize is -1 for a font set in points, so a fixed size is used then; a font of 13 pixels
  // becomes 16.
  bold.setPixelSize(bold.pixelSize() > 0 ? bold.pixelSize() + 3 : 14);
  FTitle->setFont(bold);
  layout->addWidget(FTitle);
  FTask = new QTextBrowser;
  FTask->setObjectName("ExerciseTask");
  layout->addWidget(FTask, 1);
  FStatus = new QLabel;
  FStatus->setObjectName("ExerciseStatus");
  FStatus->setWordWrap(true);
  FStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(FStatus);
  auto* buttons = new QHBoxLayout;
  FName = new QPushButton(tr("Name faulty element…"));
  FName->setToolTip(tr("Name an element you find faulty (also: right click on the element)"));
  FFinish = new QPushButton(tr("Finish"));
  FReport = new QPushButton(tr("Save report…"));
  for (QPushButton* b : {FName, FFinish, FReport}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(FName, &QPushButton::clicked, this, &TExercisePanel::nameRequested);
  connect(FFinish, &QPushButton::clicked, this, &TExercisePanel::finishRequested);
  connect(FReport, &QPushButton::clicked, this, &TExercisePanel::reportRequested);
  // Comes last because it touches every widget made above.
  SetExercise(nullptr, {});
}

void TExercisePanel::SetExercise(const TExercise* exercise, const QString& language) {
  if (!exercise) {
    FTitle->setText(tr("No exercise"));
    FTask->setPlainText(tr("Choose one with File → Browse exercises…, or open a file with File → Open exercise…"));
    FStatus->clear();
  } else {
    FTitle->setText(QString::fromStdString(exercise->Title(language.toStdString())));
    FTask->setHtml(TaskHtml(QString::fromStdString(exercise->Task(language.toStdString()))));
    FStatus->setText(tr("Your turn. Name the faulty elements you find; the exercise ends when it is solved."));
  }
  FName->setEnabled(exercise);
  FFinish->setEnabled(exercise);
  // There is nothing to report until ShowResult enables this, and a new exercise disables it
  // again.
  FReport->setEnabled(false);
}

QString TExercisePanel::TaskHtml(const QString& task) {
  // A list item needs a space after its mark: "- one" and "2) two" match, "-5" does not.
  static const QRegularExpression item(QStringLiteral("^([-*•]|\\d+[.)])\\s"));
  QString html, paragraph;
  auto end = [&] {
    if (!paragraph.isEmpty()) html += QStringLiteral("<p>") + paragraph + QStringLiteral("</p>");
    paragraph.clear();
  };
  for (const QString& raw : task.split('\n')) {
    const QString line = raw.trimmed();
    if (line.isEmpty()) {
      end();
      continue;
    }
    // Wrapped lines are joined with a space and list items start on a new line. "Find it.", "-
    // one", an empty line and "Then" give "<p>Find it.<br>- one</p><p>Then</p>".
    if (!paragraph.isEmpty()) paragraph += item.match(line).hasMatch() ? QStringLiteral("<br>") : QStringLiteral(" ");
    // The file's text is escaped line by line, so the only tags in the result are those added
    // here.
    paragraph += line.toHtmlEscaped();
  }
  // The last paragraph usually has no empty line after it to close it.
  end();
  return html;
}

void TExercisePanel::ShowProgress(const TExerciseResult& r) {
  QString text = tr("Time %1, actions %2, named: %3.")
                     .arg(QString::fromStdString(TExerciseReport::Duration(r.TimeMs)))
                     .arg(r.Actions)
                     .arg(Names([&] {
                       // Right and wrong names go into one list with no word on which is which;
                       // ResultText is where the wrong ones are told apart.
                       auto all = r.Named;
                       all.insert(all.end(), r.WronglyNamed.begin(), r.WronglyNamed.end());
                       return all;
                     }()));
  if (!r.Readings.empty()) text += ' ' + tr("Readings: %1.").arg(r.Readings.size());
  FStatus->setText(text);
}

QString TExercisePanel::ResultText(const TExerciseResult& r) {
  QString text = (r.Solved ? tr("Solved.") : tr("Not solved.")) + ' ' +
                 tr("Time %1, actions %2, named wrongly: %3.")
                     .arg(QString::fromStdString(TExerciseReport::Duration(r.TimeMs)))
                     .arg(r.Actions)
                     .arg(Names(r.WronglyNamed));
  // The search is judged only if readings were taken, so an exercise solved without the meter gets
  // no sentence about it.
  if (!r.Readings.empty())
    text += ' ' + tr("Readings %1, of which %2 narrowed the search (a halving search needs %3).")
                      .arg(r.Readings.size())
                      .arg(r.Narrowing())
                      .arg(r.FewestReadings);
  if (r.OverBudget) text += ' ' + tr("More readings than the exercise allows.");
  return text + ' ' + tr("Mark %1.").arg(r.Mark);
}

void TExercisePanel::ShowResult(const TExerciseResult& r) {
  // ResultText is plain text, so it is escaped before the bold tags go round it.
  FStatus->setText("<b>" + ResultText(r).toHtmlEscaped() + "</b>");
  FName->setEnabled(false);
  FFinish->setEnabled(false);
  FReport->setEnabled(true);
}

}  // namespace karvelin
