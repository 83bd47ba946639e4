#include "TSessionPictures.h"

#include "TBuiltInResources.h"

namespace karvelin {

TSessionPictures TSessionPictures::Make() {
  TSessionPictures p;
  p.Resources = TBuiltInResources::Load();
  // The board covers the sheet's rectangle.
  p.BoardRaster = TBitmap(p.Resources.CircuitPicture.Width(), p.Resources.CircuitPicture.Height(), clWhite);
  return p;
}

}  // namespace karvelin
