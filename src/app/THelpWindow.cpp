/*
 * Builds the guide: a dialog with one HTML page of instructions, a legend with pictures, and a
 * table of shortcuts. The pictures are not stored images: LegendPictures runs a separate copy of
 * the circuit through a throw and cuts each element out of the drawn board at the right moment.
 * The constructor registers them under "legend:" names and then sets the page from Html, whose
 * rows refer to those names. All this happens once, when the dialog is made.
 */
#include "THelpWindow.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <sstream>

#include "TBitmap.h"
#include "TBuiltInResources.h"
#include "TScenarioRunner.h"
#include "Unit1.h"

namespace karvelin {

namespace {

constexpr int cMargin = 3;  // pixels of the sheet around an element in the legend

// The element's place on the board, with a margin, as a picture.
QImage Cut(TScenarioRunner& runner, const TControl& element) {
  TBoard& board = runner.Board();
  // Brings the raster up to the circuit's present state; without it the picture could show an
  // earlier one.
  board.Update();
  const TBitmap& raster = board.Raster();
  // Wraps the board's own pixels without copying, at 4 bytes a pixel, so this image is good only
  // while the raster stays as it is.
  const QImage all(reinterpret_cast<const uchar*>(raster.Data()), raster.Width(), raster.Height(),
                   raster.Width() * 4, QImage::Format_RGB32);
  const TRect r = element.BoundsRect();
  // The bounds are in the form's coordinates and the raster starts at the board's corner. With the
  // board at Left 10, an element from 100 to 130 is cut from x = 100 - 10 - 3 = 87, at a width of
  // 30 + 6 = 36.
  const QRect place(r.Left - board.Area().Left - cMargin, r.Top - board.Area().Top - cMargin,
                    r.Right - r.Left + 2 * cMargin, r.Bottom - r.Top + 2 * cMargin);
  // A deep copy, so the picture outlives the runner and later redraws. Parts of the margin beyond
  // the raster come out black.
  return all.copy(place);
}

}  // namespace

// The order of the steps matters: each picture shows the circuit as the steps before it left it,
// so moving a line changes what its picture shows. The names must match those Html passes to row.
QList<QPair<QString, QImage>> THelpWindow::LegendPictures() {
  // A window of its own, run on its own clock through the states the legend
  // shows: at rest in plus, a throw to minus under way, at rest in minus.
  TScenarioRunner runner(TBuiltInResources::Load(), {});
  TForm1& f = runner.Form();
  TScheduler& clock = runner.Scheduler();
  QList<QPair<QString, QImage>> pictures;
  clock.AdvanceBy(500);
  for (TCheckBox* b : {f.chb_SP, f.chb_sp2, f.chb_z, f.chb_z2}) b->SetChecked(true);
  // Gives the relays time to settle after the boxes are checked, so the pictures that follow show
  // the circuit at rest.
  clock.AdvanceBy(3000);
  pictures << qMakePair(QStringLiteral("relay-fed"), Cut(runner, *f.PK));
  pictures << qMakePair(QStringLiteral("relay-not-fed"), Cut(runner, *f.MK));
  pictures << qMakePair(QStringLiteral("contact-rest"), Cut(runner, *f.PK_K1));
  pictures << qMakePair(QStringLiteral("lamp-green"), Cut(runner, *f.L_G));
  pictures << qMakePair(QStringLiteral("switch-plus"), Cut(runner, *f.im_sk));
  pictures << qMakePair(QStringLiteral("indicator-plus"), Cut(runner, *f.DV_1));
  f.PKClick(f.NPS);
  pictures << qMakePair(QStringLiteral("relay-selected"), Cut(runner, *f.NPS));
  // Clears the selection made for the picture above, so that its frame does not appear in the
  // later ones.
  f.im_chClick(f.im_ch);
  f.rg_sk->SetItemIndex(2);
  // The first step of a throw: the start relay's contacts leave their sides.
  for (int ms = 0; ms < 1000 && f.NPS_K1->Sost() != 0; ++ms) clock.AdvanceBy(1);
  pictures << qMakePair(QStringLiteral("contact-moving"), Cut(runner, *f.NPS_K1));
  // Waits for the lamp to leave frame 0, its dark one, in steps of 10 ms and for at most 20 s of
  // circuit time, or 2000 steps. The bound keeps the dialog from hanging if the lamp stays dark.
  for (int ms = 0; ms < 20000 && f.L_R->FrameIndex() == 0; ms += 10) clock.AdvanceBy(10);
  pictures << qMakePair(QStringLiteral("lamp-red"), Cut(runner, *f.L_R));
  for (int ms = 0; ms < 20000 && f.L_Y->FrameIndex() == 0; ms += 10) clock.AdvanceBy(10);
  pictures << qMakePair(QStringLiteral("lamp-yellow"), Cut(runner, *f.L_Y));
  // Taken after the wait for the yellow lamp, when the throw is over, so that the switching
  // contacts are at the minus end and not on their way.
  pictures << qMakePair(QStringLiteral("switch-minus"), Cut(runner, *f.im_sk));
  pictures << qMakePair(QStringLiteral("indicator-minus"), Cut(runner, *f.DV_1));
  return pictures;
}

THelpWindow::THelpWindow(const QList<QAction*>& actions, QWidget* parent)
    : QDialog(parent), FBrowser(new QTextBrowser) {
  setObjectName("HelpWindow");
  setWindowTitle(tr("Guide"));
  resize(720, 640);
  FBrowser->setObjectName("HelpText");
  FBrowser->setOpenLinks(false);
  // The pictures go in before the page is set, so the browser finds each one when it meets its img
  // tag.
  for (const auto& [name, image] : LegendPictures())
    FBrowser->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("legend:") + name), image);
  FBrowser->setHtml(Html(actions));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FBrowser);
  layout->addWidget(buttons);
}

// Reads the actions' texts and shortcuts at the time of the call; a shortcut changed later does
// not show in a window already made.
QString THelpWindow::Html(const QList<QAction*>& actions) const {
  // The picture is the name without "legend:", and one that LegendPictures does not supply leaves
  // the row without its image. The text goes in unescaped, so a translation is read as HTML, as in
  // the headings and paragraphs below.
  auto row = [](const QString& picture, const QString& text) {
    return QStringLiteral("<tr><td align=center style='padding:4px'><img src='legend:%1'></td>"
                          "<td style='padding:4px'>%2</td></tr>")
        .arg(picture, text);
  };
  QString html;
  html += "<h2>" + tr("What the circuit is for") + "</h2><p>" +
          tr("The sheet is the relay control circuit of a paired point: two point machines, 8-22 and 24, "
             "thrown together from the control panel. The start relays НПС and ППС and the reversing relay Р "
             "start both motors towards plus or minus; when the blades have come over, the control relays "
             "(ОК, ПК, МК and their repeaters) report the position to the panel's lamps. The locking relays З "
             "and the track relays СП of the sections keep the point from being thrown under a train.") +
          "</p>";
  html += "<h2>" + tr("How to throw the point") + "</h2><ol><li>" +
          tr("Free both track sections (8-22СП, 24СП) and pick up both locking relays (З): check their boxes "
             "at the top left of the sheet or in the operator panel.") +
          "</li><li>" +
          tr("Turn the point switch (стр. коммутатор) to \"-\" or \"+\", or give the command from the control "
             "relay group (Упр. Реле).") +
          "</li><li>" +
          tr("Watch НПС, ППС and Р pick up, the motors run and the control return: the green lamp З means plus, "
             "the yellow lamp Ж minus, the red lamp К no control.") +
          "</li><li>" +
          tr("With a section occupied the throw is refused; the button \"22/24В\" lets it go ahead anyway. "
             "Unchecking БДР takes the diode block out of service: the control is lost.") +
          "</li></ol>";
  html += "<h2>" + tr("What you see on the sheet") + "</h2><table>";
  html += row("relay-fed", tr("A relay whose coil is fed: the coil is filled lime."));
  html += row("relay-not-fed", tr("A relay whose coil is not fed: no fill."));
  html += row("relay-selected", tr("A selected relay or contact (click it): a grey frame. A click on the bare "
                                   "sheet clears the selection."));
  html += row("contact-rest", tr("A contact at rest: its blade on the side the armature holds it to (front "
                                 "when the relay is up, back when it is down; a polar contact: plus or minus)."));
  html += row("contact-moving", tr("A contact whose blade is travelling between its sides: a green border."));
  html += row("lamp-green", tr("Lamp З lit green: the point is in plus, with control."));
  html += row("lamp-yellow", tr("Lamp Ж lit yellow: the point is in minus, with control."));
  html += row("lamp-red", tr("Lamp К lit red: no control (during a throw, or a fault)."));
  html += row("switch-plus", tr("The point switch's picture: turned to plus."));
  html += row("switch-minus", tr("The point switch's picture: turned to minus."));
  html += row("indicator-plus", tr("The switching contacts of a point machine, at the plus end of the throw."));
  html += row("indicator-minus", tr("The same contacts at the minus end; between the two while the motor runs."));
  html += "</table>";
  html += "<h2>" + tr("The workspace") + "</h2><p>" +
          tr("The View menu and the toolbar open the panels: the operator panel (every input, bound to the "
             "controls on the sheet), the lamps and the point's position in words, the 3D view of the point "
             "machine, the event log in words (save it as CSV for karvelin-sim's tools). The status bar under "
             "the sheet always says what the circuit is doing and why. The Simulation menu pauses, steps to the "
             "next event, restarts and sets the speed; the slider on the sheet follows.") +
          "</p>";
  html += "<h2>" + tr("Shortcuts") + "</h2><table>";
  for (const QAction* a : actions) {
    // An action without a shortcut has nothing to tell in this table.
    if (a->shortcut().isEmpty()) continue;
    // The mnemonic mark is removed before escaping, because escaping adds ampersands of its own:
    // "&Cut <all>" becomes "Cut <all>" and only then gets its entities. In the other order the
    // entities would be broken.
    html += QStringLiteral("<tr><td style='padding:2px 12px 2px 2px'><b>%1</b></td><td>%2</td></tr>")
                .arg(a->shortcut().toString(QKeySequence::NativeText).toHtmlEscaped(),
                     QString(a->text()).remove('&').toHtmlEscaped());
  }
  // The wheel has no action in the list, so its row is written by hand.
  html += QStringLiteral("<tr><td style='padding:2px 12px 2px 2px'><b>%1</b></td><td>%2</td></tr>")
              .arg(tr("Wheel"), tr("scrolls the sheet and moves the small 3D view's camera closer or farther"));
  html += "</table>";
  return html;
}

}  // namespace karvelin
