#pragma once
#include "TBitmap.h"
#include "TGraphicControl.h"

namespace karvelin {

class TImageList;

// A picture control that sizes itself to the bitmap put into it.
class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner) : TGraphicControl(owner) {}

  const TBitmap& Picture() const { return FPicture; }
  // The image-list index last put in, or -1 when cleared or given a bitmap.
  int ImageIndex() const { return FImageIndex; }

  // Clears the picture.
  void Clear();
  // Puts image `index` of the list in: a bitmap of the list's size, white,
  // with the image drawn over it through its mask. Clearing and putting in
  // the same image again is no change of the image shown. An index the list
  // does not have clears the picture (image -1).
  void PutImage(const TImageList& list, int index);
  // Puts a whole bitmap in (the circuit picture).
  void SetPicture(TBitmap bitmap);

 protected:
  void Paint() override;

 private:
  void Shown(int index);
  TBitmap FPicture;
  int FImageIndex = -1;
  int FShownIndex = -1;
};

}  // namespace karvelin
