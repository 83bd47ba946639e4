/*
 * Writes the state of the catalog's elements as rows of text. Write walks the catalog in its own
 * order and asks Describe for each element's key=value list; an empty list means the element gets
 * no row. Describe picks the fields by the element's Kind and only reads the component.
 */
#include "TStateDump.h"

#include <sstream>

#include "TElementCatalog.h"
#include "TEventLog.h"
#include "Unit1.h"

namespace karvelin {

namespace {

const char* Flag(bool b) { return b ? "true" : "false"; }

}  // namespace

std::string TStateDump::Describe(const TElement& element) {
  std::ostringstream s;
  // Kind alone decides the casts below, and static_cast does not check them: the catalog must give
  // each component the kind that matches its class.
  switch (element.Kind) {
    case TElementKind::Relay: {
      const auto& r = static_cast<const TRel&>(*element.Component);
      // int() makes the values go out as decimal digits whatever type the getters return.
      s << "Bsost=" << Flag(r.Bsost()) << ";FSost=" << int(r.Sost()) << ";FPolar=" << int(r.Polar())
        << ";FLit=" << Flag(r.Lit()) << ";FNeutralAngle=" << int(r.NeutralAngle())
        << ";FPolarAngle=" << int(r.PolarAngle()) << ";FSelected=" << Flag(r.Selected());
      break;
    }
    case TElementKind::Contact: {
      const auto& k = static_cast<const TKont&>(*element.Component);
      s << "FSost=" << int(k.Sost()) << ";zf=" << Flag(k.zf()) << ";zt=" << Flag(k.zt())
        << ";mov=" << Flag(k.mov()) << ";Degrees=" << int(k.Degrees())
        << ";FSelected=" << Flag(k.Selected());
      break;
    }
    case TElementKind::Lamp:
      s << "frame=" << static_cast<const TGifAnimator&>(*element.Component).FrameIndex();
      break;
    case TElementKind::Indicator:
    case TElementKind::Picture:
      s << "image=" << static_cast<const TImage&>(*element.Component).ImageIndex();
      break;
    case TElementKind::CheckBox:
      s << "checked=" << Flag(static_cast<const TCheckBox&>(*element.Component).Checked());
      break;
    case TElementKind::RadioGroup:
      s << "index=" << static_cast<const TRadioGroup&>(*element.Component).ItemIndex();
      break;
    case TElementKind::Label:
      s << "caption=" << static_cast<const TLabel&>(*element.Component).Caption();
      break;
    case TElementKind::Timer: {
      const auto& t = static_cast<const TTimer&>(*element.Component);
      s << "enabled=" << Flag(t.Enabled()) << ";interval=" << t.Interval();
      break;
    }
    // These kinds are named so that the switch covers them openly; they leave the stream empty,
    // which Write takes as a sign to skip them.
    case TElementKind::CircuitPicture:
    case TElementKind::TrackBar:
      break;
  }
  return s.str();
}

void TStateDump::Write(std::ostream& out, std::int64_t time, const TElementCatalog& catalog) {
  for (const TElement& e : catalog.Elements()) {
    const std::string description = Describe(e);
    // A label without text still gets its row, because its description is then "caption=" and not
    // empty.
    if (description.empty()) continue;
    out << "state," << time << ',' << e.Name << ',';
    // The description can carry a label's caption, so it goes through WriteField, while the other
    // columns are written directly.
    TEventLog::WriteField(out, description);
    out << '\n';
  }
}

}  // namespace karvelin
