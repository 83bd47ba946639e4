#include "TImage.h"

#include "TCanvas.h"
#include "TImageList.h"

namespace karvelin {

namespace {
constexpr int cOwnBitmap = -2;
constexpr int cOwnGrey = -3;
}  // namespace

void TImage::Clear() {
  FWanted = {};
  FGrey = {};
  FImageIndex = -1;
  Invalidate();
}

void TImage::PutImage(const TImageList& list, int index) {
  if (index < 0 || index >= list.Count()) {
    // Putting an image clears the picture first; an image the list does not
    // have leaves it cleared.
    Clear();
    Shown(-1);
    return;
  }
  FWanted = {&list, index};
  FGrey = {};
  FImageIndex = index;
  SetBounds(Left(), Top(), list.Width(), list.Height());
  Shown(index);
  Invalidate();
}

void TImage::SetPicture(TBitmap bitmap) {
  FPicture = std::move(bitmap);
  FGrey = {};
  FWanted = FDrawn = {nullptr, cOwnBitmap};
  FImageIndex = -1;
  SetBounds(Left(), Top(), FPicture.Width(), FPicture.Height());
  Invalidate();
}

void TImage::SetPicture(TGreyBitmap grey) {
  FGrey = std::move(grey);
  FPicture = TBitmap();
  // The colour copy is made only if it is asked for.
  FWanted = {nullptr, cOwnGrey};
  FDrawn = {nullptr, cOwnBitmap};
  FImageIndex = -1;
  SetBounds(Left(), Top(), FGrey.Width(), FGrey.Height());
  Invalidate();
}

void TImage::Draw() const {
  if (FWanted.Index == cOwnGrey) {
    FPicture = FGrey.ToBitmap();
  } else if (!FWanted.List) {
    FPicture = TBitmap();
  } else {
    FPicture.SetSize(FWanted.List->Width(), FWanted.List->Height(), clWhite);
    TCanvas c(FPicture);
    c.Draw(0, 0, FWanted.List->Image(FWanted.Index));
  }
  FDrawn = FWanted;
}

void TImage::Shown(int index) {
  if (index == FShownIndex) return;
  FShownIndex = index;
  NotifyChange("image", static_cast<long long>(index));
}

void TImage::Paint() {
  if (FWanted.Index == cOwnGrey) {
    Canvas().Draw(0, 0, FGrey);
  } else if (!Picture().Empty()) {
    Canvas().Draw(0, 0, FPicture);
  }
}

void TImage::PaintScaled(double scale) {
  // The picture as it is now (a grey one's colour copy is made once).
  const TBitmap& picture = Picture();
  if (!picture.Empty())
    Canvas().StretchDraw(TRect{0, 0, picture.Width(), picture.Height()}.Scaled(scale), picture);
}

}  // namespace karvelin
