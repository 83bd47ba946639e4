#include "TBuiltInResources.h"

#include <stdexcept>
#include <string>

#include "KarvelinAssets.h"
#include "TGifImage.h"

namespace karvelin {

TForm1Resources TBuiltInResources::Load() {
  TForm1Resources r;
  r.CircuitPicture = assets::CircuitPicture();
  r.Dvig = assets::DvigImages();
  r.SwitchImages = assets::SwitchImages();
  r.SwitchBlades = assets::SwitchBladeImages();
  r.Button = assets::ButtonImages();
  r.CircuitWires = std::string(assets::CircuitWires());
  TGifImage lamp;
  std::string error;
  // The lamp is built in: failing to decode it is a broken build, not a user error.
  if (!lamp.Decode(assets::LampGif(), error)) throw std::runtime_error("lamp picture: " + error);
  for (int i = 0; i < lamp.FrameCount(); ++i) r.LampFrames.push_back(lamp.Frame(i));
  return r;
}

}  // namespace karvelin
