#pragma once
#include "TBitmap.h"
#include "TGreyBitmap.h"
#include "TGraphicControl.h"

namespace karvelin {

class TImageList;

// A picture control that sizes itself to the bitmap put into it.
class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner) : TGraphicControl(owner) {}

  const TBitmap& Picture() const {
    if (FWanted != FDrawn) Draw();
    return FPicture;
  }
  // The image-list index last put in, or -1 when cleared or given a bitmap.
  int ImageIndex() const { return FImageIndex; }

  // Clears the picture.
  void Clear();
  // Puts image `index` of the list in: a bitmap of the list's size, white,
  // with the image drawn over it through its mask. Clearing and putting in
  // the same image again is no change of the image shown. An index the list
  // does not have clears the picture (image -1). The list must outlive the
  // image (the form owns both).
  void PutImage(const TImageList& list, int index);
  // Puts a whole bitmap in.
  void SetPicture(TBitmap bitmap);
  // Puts a grey picture in (the circuit sheet): it is drawn from its greys,
  // and Picture() gives it in colour.
  void SetPicture(TGreyBitmap grey);

 protected:
  void Paint() override;
  void PaintScaled(double scale) override;

 private:
  // What the picture is: nothing, a bitmap of its own, or an image of a list.
  // The motor indicators are cleared and put in again on every step of a
  // motor, mostly with the image they already show; the bitmap is drawn
  // only when it is looked at, and only when that changed.
  struct TContent {
    const TImageList* List = nullptr;
    int Index = -1;  // -2: a bitmap of its own, -3: a grey picture of its own
    friend bool operator==(const TContent&, const TContent&) = default;
  };
  void Draw() const;
  void Shown(int index);
  mutable TBitmap FPicture;
  TGreyBitmap FGrey;
  TContent FWanted;
  mutable TContent FDrawn;
  int FImageIndex = -1;
  int FShownIndex = -1;
};

}  // namespace karvelin
