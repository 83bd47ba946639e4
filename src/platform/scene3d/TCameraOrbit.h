#pragma once

namespace karvelin {

class TGLCamera;

// A camera orbited about its target by dragging, one degree per pixel (up and
// down pitch it, left and right turn it), and brought nearer or farther by the
// wheel. The drag goes on from the origin a press set, which every step moves
// to where the pointer is.
class TCameraOrbit {
 public:
  TCameraOrbit() = default;
  explicit TCameraOrbit(TGLCamera& camera) : FCamera(&camera) {}

  void SetCamera(TGLCamera& camera) { FCamera = &camera; }
  void Press(int x, int y) {
    FOriginX = x;
    FOriginY = y;
  }
  void Drag(int x, int y);
  // The distance multiplied by 1.1 to the power of delta / 200: a wheel's
  // notch of 120 brings the camera about 5.9 % nearer or farther.
  static double WheelRatio(int delta);
  void Wheel(int delta);

  int OriginX() const { return FOriginX; }
  int OriginY() const { return FOriginY; }

 private:
  TGLCamera* FCamera = nullptr;
  int FOriginX = 0;
  int FOriginY = 0;
};

}  // namespace karvelin
