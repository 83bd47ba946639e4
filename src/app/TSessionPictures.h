#pragma once
#include "TBitmap.h"
#include "Unit1.h"

namespace karvelin {

// What a session's window needs made before it is built: the built-in
// pictures decoded, and the board's raster (a white bitmap of the sheet's
// size, its memory already in place). Nothing here touches Qt, so at
// start-up it is made on another thread while Qt starts.
struct TSessionPictures {
  TForm1Resources Resources;
  TBitmap BoardRaster;

  static TSessionPictures Make();
};

}  // namespace karvelin
