#include "TImage.h"

#include "TCanvas.h"
#include "TImageList.h"

namespace karvelin {

void TImage::Clear() {
  FPicture = TBitmap();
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
  FPicture.SetSize(list.Width(), list.Height(), clWhite);
  TCanvas c(FPicture);
  c.Draw(0, 0, list.Image(index));
  FImageIndex = index;
  SetBounds(Left(), Top(), FPicture.Width(), FPicture.Height());
  Shown(index);
  Invalidate();
}

void TImage::SetPicture(TBitmap bitmap) {
  FPicture = std::move(bitmap);
  FImageIndex = -1;
  SetBounds(Left(), Top(), FPicture.Width(), FPicture.Height());
  Invalidate();
}

void TImage::Shown(int index) {
  if (index == FShownIndex) return;
  FShownIndex = index;
  NotifyChange("image", static_cast<long long>(index));
}

void TImage::Paint() {
  if (!FPicture.Empty()) Canvas().Draw(0, 0, FPicture);
}

}  // namespace karvelin
