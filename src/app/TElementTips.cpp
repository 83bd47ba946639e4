/*
 * Turns a point of the board view into an element of the sheet, and an element into rich text
 * about its present state. Board events enter through the event filter, which finds the element
 * under the pointer and then either shows a tooltip or emits a signal with the element. Describe
 * builds the text from the form and its circuit at the moment of the call and keeps nothing, so a
 * text that must follow the running circuit has to be asked for again.
 */
#include "TElementTips.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include "Kont.h"
#include "ReleSE.h"
#include "TBoardView.h"
#include "TCircuitExplainer.h"
#include "TCircuitWords.h"
#include "TGifAnimator.h"
#include "TImage.h"
#include "TPointNames.h"
#include "Unit1.h"

namespace karvelin {

namespace {

QString Name(const TComponent& c) { return TElementTips::Title(c).toHtmlEscaped(); }

// Both arguments go into the markup as they are, so a caller escapes any text that may hold < or
// &. The two-argument arg() fills both places in one pass, so a percent sign in the label or value
// is not taken for a placeholder.
QString Line(const QString& label, const QString& value) {
  return QStringLiteral("<tr><td style='padding-right:8px'>%1</td><td><b>%2</b></td></tr>").arg(label, value);
}

// A text of the circuit's table, in the program's language.
QString CircuitText(const char* source) { return TCircuitWords::Text(source); }

bool IsIndicator(const TForm1& form, const TComponent& c) {
  for (const TImage* i : form.Indicators())
    if (i == &c) return true;
  return false;
}

// What a point machine's picture of its auto-switch shows, by the pairs the
// sheet numbers: which is closed, or how far the contacts are on their way
// from one to the other.
QString IndicatorState(const TForm1& form, const TImage& image) {
  // The picture's name decides both the pair numbers and the motor; a motor name other than that
  // of Dvig2 falls back to Dvigatel.
  const TPointNames::TAutoSwitchPairs pairs = TPointNames::AutoSwitchPairs(image.Name());
  const QString plus = QString::fromStdString(pairs.Plus), minus = QString::fromStdString(pairs.Minus);
  const TRel& motor = pairs.Motor == form.Dvig2->Name() ? *form.Dvig2 : *form.Dvigatel;
  // The position counts in quarters: 0 or less is fully at plus, 4 or more fully at minus, and 1
  // to 3 is on the way.
  const int towardsMinus = form.IndicatorTowardsMinus(motor, image.ImageIndex());
  if (towardsMinus <= 0) return TElementTips::tr("%1 closed, %2 open").arg(plus, minus);
  if (towardsMinus >= 4) return TElementTips::tr("%1 closed, %2 open").arg(minus, plus);
  // A motor commanded to its polar 1 throws to minus.
  const bool toMinus = motor.Polar() != 0;
  // The percentage is measured from the side being left. At position 3, a throw to minus reads 75
  // % from plus to minus, while a throw to plus reads (4 - 3) * 25 = 25 % from minus to plus.
  return TElementTips::tr("on their way from %1 to %2, %3 % of it")
      .arg(toMinus ? plus : minus, toMinus ? minus : plus)
      .arg((toMinus ? towardsMinus : 4 - towardsMinus) * 25);
}

}  // namespace

TElementTips::TElementTips(TForm1& form, TBoardView& board, QObject* parent)
    : QObject(parent), FForm(form), FBoard(board) {
  FBoard.installEventFilter(this);
}

QPoint TElementTips::BoardPoint(QPointF widgetPoint) const {
  return widgetPoint.toPoint();
}

const TControl* TElementTips::ElementAt(QPoint boardPoint) const {
  const TRect area = FForm.im_ch->BoundsRect();
  // The form is asked in its own coordinates, so the picture's corner is added: with the picture
  // at (5, 7), board point (10, 20) is looked up as (15, 27). If the control found there is not a
  // sheet element, the answer is null and nothing beneath it is tried.
  const TControl* c = FForm.ControlAtPos({boardPoint.x() + area.Left, boardPoint.y() + area.Top});
  return IsSheetElement(FForm, c) ? c : nullptr;
}

bool TElementTips::IsSheetElement(const TForm1& form, const TControl* c) {
  if (!c || c == form.im_ch) return false;
  return dynamic_cast<const TRel*>(c) || dynamic_cast<const TKont*>(c) || dynamic_cast<const TGifAnimator*>(c) ||
         dynamic_cast<const TImage*>(c);
}

QString TElementTips::Title(const TComponent& element) {
  return QString::fromStdString(TPointNames::OfElement(element.Name()));
}

bool TElementTips::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &FBoard) return false;
  switch (event->type()) {
    case QEvent::ToolTip: {
      auto* help = static_cast<QHelpEvent*>(event);
      if (const TControl* c = ElementAt(BoardPoint(help->pos())))
        QToolTip::showText(help->globalPos(), Describe(FForm, *c, false), &FBoard);
      else
        QToolTip::hideText();
      // The tooltip request ends here, even over bare sheet, where any tip still showing is
      // hidden. The mouse cases return false, so the board still gets its clicks.
      return true;
    }
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // A left press on bare sheet emits null, so receivers must accept it; elementActivated below
      // is emitted only with an element. Qt sends a press before the double click, so
      // elementClicked comes first.
      if (mouse->button() == Qt::LeftButton) emit elementClicked(ElementAt(BoardPoint(mouse->position())));
      return false;
    }
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (const TControl* c = ElementAt(BoardPoint(mouse->position()))) emit elementActivated(c);
      return false;
    }
    default:
      return false;
  }
}

QString TElementTips::Describe(const TForm1& form, const TComponent& element, bool full) {
  const TCircuit& circuit = form.Circuit();
  QString html = QStringLiteral("<p><b style='font-size:large'>%1</b>").arg(Name(element));
  // The role: the element's own row, or for a contact its relay's.
  const auto* asContact = dynamic_cast<const TKont*>(&element);
  // Only the role is looked up under the relay's name; the feed below is looked up under the
  // element's own. A contact without a relay uses its own name for both.
  const std::string& owner = asContact && asContact->First() ? asContact->First()->Name() : element.Name();
  if (const int row = circuit.RowIndex(owner); row >= 0)
    html += QStringLiteral("<br>") + CircuitText(circuit.Rows()[std::size_t(row)].Role).toHtmlEscaped();
  html += QStringLiteral("</p><table>");
  // Its feed: fed or not, and why.
  const int feed = circuit.FeedIndex(element.Name());
  if (feed >= 0) {
    const bool fed = circuit.Fed(feed);
    html += Line(tr("Feed"), fed ? tr("fed") : tr("not fed"));
    html += Line(tr("Why"), QString::fromStdString(TCircuitWords::Explainer(circuit).Explain(feed).Why).toHtmlEscaped());
  }
  if (const auto* relay = dynamic_cast<const TRel*>(&element)) {
    html += Line(tr("Coil"), relay->Bsost() ? tr("energised") : tr("not energised"));
    // The neutral angle runs from 26 (released) to 0 (attracted), and the text counts the way from
    // released: an angle of 20 reads "moving (6 of 26)", whether the armature is rising or
    // falling.
    QString armature;
    if (relay->NeutralAngle() == 0)
      armature = tr("attracted");
    else if (relay->NeutralAngle() == 26)
      armature = tr("released");
    else
      armature = tr("moving (%1 of 26)").arg(26 - relay->NeutralAngle());
    html += Line(tr("Armature"), armature);
    // A relay without polar contacts gets the polar rows only while its polar angle is away from
    // -15, the plus end.
    if (relay->K_PolarCount() > 0 || relay->PolarAngle() != -15) {
      QString polar;
      if (relay->PolarAngle() == 15)
        polar = tr("minus");
      else if (relay->PolarAngle() == -15)
        polar = tr("plus");
      else
        polar = tr("moving (%1°)").arg(relay->PolarAngle());
      html += Line(tr("Polar armature"), polar);
      // The commanded polarity is separate from the armature's angle, so the two rows can differ
      // while the armature is moving.
      html += Line(tr("Polarity commanded"), relay->Polar() ? tr("minus") : tr("plus"));
    }
    if (full) {
      QStringList contacts;
      for (const TKont* k : form.Contacts())
        if (k->First() == relay) contacts << Name(*k);
      if (!contacts.isEmpty()) html += Line(tr("Contacts"), contacts.join(QStringLiteral(", ")));
    }
  } else if (const auto* contact = dynamic_cast<const TKont*>(&element)) {
    if (contact->First()) html += Line(tr("Relay"), Name(*contact->First()));
    const bool polar = contact->TypeEl() != teNeutral;
    html += Line(tr("Kind"), polar ? tr("polar contact") : tr("neutral contact"));
    QString side;
    if (contact->Sost() == 0)
      side = tr("blade between the sides");
    else if (polar)
      side = contact->Sost() == 1 ? tr("minus side closed") : tr("plus side closed");
    else
      side = contact->Sost() == 1 ? tr("front side closed") : tr("back side closed");
    html += Line(tr("State"), side);
  } else if (const auto* lamp = dynamic_cast<const TGifAnimator*>(&element)) {
    const QString colours[] = {tr("dark"), tr("lit green"), tr("lit yellow"), tr("lit red")};
    const int frame = lamp->FrameIndex();
    // A frame outside the four named colours is shown as its number, which also keeps the array
    // index in range.
    html += Line(tr("Lamp"), frame >= 0 && frame < 4 ? colours[frame] : QString::number(frame));
  } else if (const auto* image = dynamic_cast<const TImage*>(&element)) {
    // What the picture shows, in words: never the number of its frame.
    if (IsIndicator(form, element)) {
      html += Line(tr("Switching contacts"), IndicatorState(form, *image));
    } else if (&element == form.im_sk || &element == form.im_sk_p || &element == form.im_sk_m) {
      html += Line(tr("Switch at"), form.sk_p->Checked()   ? QStringLiteral("«+»")
                                    : form.sk_m->Checked() ? QStringLiteral("«-»")
                                                           : QStringLiteral("«нет»"));
    } else if (&element == form.im_bt) {
      html += Line(tr("Button"), form.chb_VK->Checked() ? tr("pressed") : tr("not pressed"));
    }
  }
  html += QStringLiteral("</table>");
  if (full && feed >= 0) {
    // The terms of its circuit, each closed or open, with what that means.
    html += QStringLiteral("<p><b>%1</b></p><table>").arg(tr("Terms of its circuit"));
    const TCircuitExplainer words = TCircuitWords::Explainer(circuit);
    for (int t : circuit.FeedTerms(feed)) {
      // The word and the colour are chosen separately: a moving term reads "moving", yet stays
      // green or red according to whether it counts as closed, and its meaning is picked by that
      // same flag.
      const bool closed = circuit.TermClosed(t);
      const QString state = circuit.TermMoving(t) ? tr("moving") : closed ? tr("closed") : tr("open");
      html += QStringLiteral("<tr><td style='color:%1;padding-right:6px'>%2</td><td>%3</td><td>%4</td></tr>")
                  .arg(closed ? QStringLiteral("#008000") : QStringLiteral("#b00000"), state,
                       QString::fromStdString(words.TermName(t)).toHtmlEscaped(),
                       CircuitText(circuit.TermMeaning(t, closed)).toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
  }
  return html;
}

}  // namespace karvelin
