#include "TImage.h"

#include "TCanvas.h"
#include "TImageList.h"

namespace karvelin {

void TImage::Clear() {
  FWanted = {};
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
  FImageIndex = index;
  SetBounds(Left(), Top(), list.Width(), list.Height());
  Shown(index);
  Invalidate();
}

void TImage::SetPicture(TBitmap bitmap) {
  FPicture = std::move(bitmap);
  FWanted = FDrawn = {nullptr, -2};
  FImageIndex = -1;
  SetBounds(Left(), Top(), FPicture.Width(), FPicture.Height());
  Invalidate();
}

void TImage::Draw() const {
  if (!FWanted.List) {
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
  if (!Picture().Empty()) Canvas().Draw(0, 0, FPicture);
}

void TImage::PaintScaled(double scale) {
  if (!FPicture.Empty())
    Canvas().StretchDraw(TRect{0, 0, FPicture.Width(), FPicture.Height()}.Scaled(scale), FPicture);
}

}  // namespace karvelin
