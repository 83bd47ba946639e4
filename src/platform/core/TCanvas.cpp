#include "TCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace karvelin {

TCanvas::TCanvas(TBitmap& target) : FTarget(&target), FClip(target.Bounds()) {
  FFillStack.reserve(4096);
}

void TCanvas::PenDot(int bx, int by) {
  const int w = Pen.Width < 1 ? 1 : Pen.Width;
  if (w == 1) {
    Plot(bx, by, Pen.Color);
    return;
  }
  // A wide pen is a square centred on the line's pixel.
  const int lo = -(w - 1) / 2;
  for (int dy = lo; dy < lo + w; ++dy)
    for (int dx = lo; dx < lo + w; ++dx) Plot(bx + dx, by + dy, Pen.Color);
}

void TCanvas::LineTo(int x, int y) {
  // Bresenham from the current point; the end pixel is not drawn.
  int x0 = FPenPos.X + FOrigin.X, y0 = FPenPos.Y + FOrigin.Y;
  const int x1 = x + FOrigin.X, y1 = y + FOrigin.Y;
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (!(x0 == x1 && y0 == y1)) {
    PenDot(x0, y0);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
  FPenPos = {x, y};
}

namespace {
// Whether pixel (x, y) lies inside the ellipse inscribed in the box
// [l, r) x [t, b), judged at the pixel's centre.
bool InEllipse(long long x, long long y, long long l, long long t, long long r, long long b) {
  if (r <= l || b <= t) return false;
  // ((2x + 1 - l - r) / (r - l))^2 + ((2y + 1 - t - b) / (b - t))^2 <= 1, in integers.
  const long long w = r - l, h = b - t;
  const long long u = 2 * x + 1 - l - r, v = 2 * y + 1 - t - b;
  return u * u * h * h + v * v * w * w <= w * w * h * h;
}

// The pixels of row y inside that ellipse, [First, End): one run, as the
// ellipse is convex. Its ends are estimated, then judged exactly.
struct TRun {
  int First = 0, End = 0;
  bool Holds(int x) const { return x >= First && x < End; }
};
TRun EllipseRun(int y, int l, int t, int r, int b) {
  if (r <= l || b <= t) return {};
  const double v = (2.0 * y + 1 - t - b) / (b - t);
  if (v * v > 1) return {};
  const double centre = (l + r - 1) / 2.0, half = (r - l) / 2.0 * std::sqrt(1 - v * v);
  int first = int(std::floor(centre - half)) - 1, last = int(std::ceil(centre + half)) + 1;
  while (first <= last && !InEllipse(first, y, l, t, r, b)) ++first;
  while (last >= first && !InEllipse(last, y, l, t, r, b)) --last;
  return first <= last ? TRun{first, last + 1} : TRun{};
}
}  // namespace

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const int w = Pen.Width < 1 ? 1 : Pen.Width;
  // The inner ellipse bounds the brush; the ring between it and the outer
  // ellipse is the pen. A pixel is inside the inner one only when its four
  // neighbours are too, so the ring closes the inside for 4-connected fills.
  const int il = x1 + (w - 1), it = y1 + (w - 1), ir = x2 - (w - 1), ib = y2 - (w - 1);
  // Only the rows and columns in the clip are drawn.
  const int top = std::max(y1, FClip.Top - FOrigin.Y), bottom = std::min(y2, FClip.Bottom - FOrigin.Y);
  const int left = FClip.Left - FOrigin.X, right = FClip.Right - FOrigin.X;
  // The inner runs of the rows above, at and below the row drawn, each found
  // once and carried down.
  TRun above = EllipseRun(top - 1, il, it, ir, ib), row = EllipseRun(top, il, it, ir, ib);
  for (int y = top; y < bottom; ++y) {
    const TRun below = EllipseRun(y + 1, il, it, ir, ib);
    const TRun outer = EllipseRun(y, x1, y1, x2, y2);
    // Inside: in the inner run of its row, with both neighbours, and in the
    // runs of the rows above and below.
    const TRun inside{std::max({row.First + 1, above.First, below.First}), std::min({row.End - 1, above.End, below.End})};
    for (int x = std::max(outer.First, left); x < std::min(outer.End, right); ++x)
      Plot(x + FOrigin.X, y + FOrigin.Y, inside.Holds(x) ? Brush.Color : Pen.Color);
    above = row;
    row = below;
  }
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  FillRect({x1, y1, x2, y2});
  // The pen's band is centred on the outermost pixels of the rectangle; what
  // falls outside the clip is simply not seen.
  const int w = Pen.Width < 1 ? 1 : Pen.Width;
  const int lo = -(w - 1) / 2;
  for (int k = lo; k < lo + w; ++k) {
    for (int x = x1 + lo; x < x2 - lo; ++x) {
      Plot(x + FOrigin.X, y1 + k + FOrigin.Y, Pen.Color);
      Plot(x + FOrigin.X, y2 - 1 - k + FOrigin.Y, Pen.Color);
    }
    for (int y = y1 + lo; y < y2 - lo; ++y) {
      Plot(x1 + k + FOrigin.X, y + FOrigin.Y, Pen.Color);
      Plot(x2 - 1 - k + FOrigin.X, y + FOrigin.Y, Pen.Color);
    }
  }
}

void TCanvas::FrameRect(const TRect& r) {
  if (r.IsEmpty()) return;
  const TRect b = r.Offset(FOrigin.X, FOrigin.Y);
  for (int x = b.Left; x < b.Right; ++x) {
    Plot(x, b.Top, Brush.Color);
    Plot(x, b.Bottom - 1, Brush.Color);
  }
  for (int y = b.Top; y < b.Bottom; ++y) {
    Plot(b.Left, y, Brush.Color);
    Plot(b.Right - 1, y, Brush.Color);
  }
}

void TCanvas::FrameRect(TRect r, int thickness) {
  for (int i = 0; i < thickness && !r.IsEmpty(); ++i) {
    FrameRect(r);
    r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  }
}

void TCanvas::FillRect(const TRect& r) {
  FTarget->Fill(r.Offset(FOrigin.X, FOrigin.Y).Intersect(FClip), Brush.Color);
}

TColor TCanvas::GetPixel(int x, int y) const {
  const int bx = x + FOrigin.X, by = y + FOrigin.Y;
  if (!Visible(bx, by)) return clInvalid;
  return FTarget->Pixel(bx, by);
}

void TCanvas::SetPixel(int x, int y, TColor c) { Plot(x + FOrigin.X, y + FOrigin.Y, c); }

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle) {
  const int sx = x + FOrigin.X, sy = y + FOrigin.Y;
  if (!Visible(sx, sy)) return;
  const TColor fill = Brush.Color & 0xFFFFFFu;
  auto inArea = [&](int bx, int by) { return FTarget->Pixel(bx, by) == color; };
  if (!inArea(sx, sy) || fill == color) return;  // nothing to fill, or nothing would change
  // Scanline fill: recolour a run, then queue the runs above and below it.
  FFillStack.clear();
  FFillStack.push_back({sx, sy});
  while (!FFillStack.empty()) {
    const TPoint p = FFillStack.back();
    FFillStack.pop_back();
    if (!inArea(p.X, p.Y)) continue;
    int l = p.X, r = p.X;
    while (l - 1 >= FClip.Left && inArea(l - 1, p.Y)) --l;
    while (r + 1 < FClip.Right && inArea(r + 1, p.Y)) ++r;
    for (int i = l; i <= r; ++i) FTarget->SetPixel(i, p.Y, fill);
    for (int ny : {p.Y - 1, p.Y + 1}) {
      if (ny < FClip.Top || ny >= FClip.Bottom) continue;
      bool inRun = false;
      for (int i = l; i <= r; ++i) {
        const bool in = inArea(i, ny);
        if (in && !inRun) FFillStack.push_back({i, ny});
        inRun = in;
      }
    }
  }
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  // Only the part inside the clip is copied, row by row.
  const int bx = x + FOrigin.X, by = y + FOrigin.Y;
  const TRect area = TRect::FromBounds(bx, by, bitmap.Width(), bitmap.Height()).Intersect(FClip);
  if (area.IsEmpty()) return;
  FTarget->CopyFrom(bitmap, area.Offset(-bx, -by), area.Left, area.Top);
}

void TCanvas::Draw(int x, int y, const TGreyBitmap& bitmap) {
  const int bx = x + FOrigin.X, by = y + FOrigin.Y;
  const TRect area =
      TRect::FromBounds(bx, by, bitmap.Width(), bitmap.Height()).Intersect(FClip).Intersect(FTarget->Bounds());
  for (int ty = area.Top; ty < area.Bottom; ++ty) {
    const std::uint8_t* from = bitmap.Scanline(ty - by) + (area.Left - bx);
    std::uint32_t* to = FTarget->Scanline(ty) + area.Left;
    for (int i = 0; i < area.Width(); ++i) to[i] = 0xFF000000u | TGreyBitmap::ColorOf(from[i]);
  }
}

void TCanvas::Draw(int x, int y, const TMaskedImage& image) {
  const int bx = x + FOrigin.X, by = y + FOrigin.Y;
  const TRect area =
      TRect::FromBounds(bx, by, image.Image.Width(), image.Image.Height()).Intersect(FClip);
  for (int ty = area.Top; ty < area.Bottom; ++ty)
    for (int tx = area.Left; tx < area.Right; ++tx)
      if (image.Opaque(tx - bx, ty - by)) FTarget->SetPixel(tx, ty, image.Image.Pixel(tx - bx, ty - by));
}

void TCanvas::StretchDraw(const TRect& to, const TBitmap& bitmap) { Stretch(to, bitmap, nullptr); }

void TCanvas::StretchDraw(const TRect& to, const TMaskedImage& image) {
  Stretch(to, image.Image, &image.Mask);
}

void TCanvas::Stretch(const TRect& to, const TBitmap& bitmap, const std::vector<std::uint8_t>* mask) {
  const int sw = bitmap.Width(), sh = bitmap.Height();
  if (to.IsEmpty() || sw <= 0 || sh <= 0) return;
  const TRect target = to.Offset(FOrigin.X, FOrigin.Y);
  const TRect area = target.Intersect(FClip);
  const double fx = double(sw) / to.Width(), fy = double(sh) / to.Height();
  auto opaque = [&](int x, int y) { return !mask || (*mask)[std::size_t(y) * sw + x] != 0; };
  // Colours and cover gathered with weights, laid over what is beneath.
  auto put = [this](int tx, int ty, double r, double g, double b, double sum, double cover) {
    const TColor under = cover < 1 ? FTarget->Pixel(tx, ty) : 0;
    auto channel = [sum, cover](double v, TColor beneath) {
      return TColor(std::lround(cover * (v / sum) + (1 - cover) * double(beneath & 0xFF)));
    };
    FTarget->SetPixel(tx, ty, (channel(r, under >> 16) << 16) | (channel(g, under >> 8) << 8) | channel(b, under));
  };
  if (fx > 1 || fy > 1) {
    // Reduced: each target pixel the mean of the source area it covers, so
    // a line thinner than a target pixel greys it rather than vanishing.
    for (int ty = area.Top; ty < area.Bottom; ++ty) {
      const double sy0 = (ty - target.Top) * fy, sy1 = sy0 + fy;
      for (int tx = area.Left; tx < area.Right; ++tx) {
        const double sx0 = (tx - target.Left) * fx, sx1 = sx0 + fx;
        double r = 0, g = 0, b = 0, sum = 0, all = 0;
        for (int v = int(std::floor(sy0)); v < std::min(sh, int(std::ceil(sy1))); ++v) {
          const double wv = std::min(v + 1.0, sy1) - std::max(double(v), sy0);
          for (int u = int(std::floor(sx0)); u < std::min(sw, int(std::ceil(sx1))); ++u) {
            const double w = wv * (std::min(u + 1.0, sx1) - std::max(double(u), sx0));
            if (w <= 0) continue;
            all += w;
            if (!opaque(u, v)) continue;
            const TColor c = bitmap.Pixel(u, v);
            r += w * double((c >> 16) & 0xFF);
            g += w * double((c >> 8) & 0xFF);
            b += w * double(c & 0xFF);
            sum += w;
          }
        }
        if (sum > 0) put(tx, ty, r, g, b, sum, sum / all);
      }
    }
    return;
  }
  for (int ty = area.Top; ty < area.Bottom; ++ty) {
    // The source point under the target pixel's centre, and its four neighbours.
    const double sy = (ty - target.Top + 0.5) * fy - 0.5;
    const int y0 = std::clamp(int(std::floor(sy)), 0, sh - 1), y1 = std::min(y0 + 1, sh - 1);
    const double wy = std::clamp(sy - y0, 0.0, 1.0);
    for (int tx = area.Left; tx < area.Right; ++tx) {
      const double sx = (tx - target.Left + 0.5) * fx - 0.5;
      const int x0 = std::clamp(int(std::floor(sx)), 0, sw - 1), x1 = std::min(x0 + 1, sw - 1);
      const double wx = std::clamp(sx - x0, 0.0, 1.0);
      // Transparent neighbours lend no colour; what they cover of the pixel
      // lets the colour beneath show, so a masked edge is smooth.
      const struct {
        int X, Y;
        double W;
      } taps[4] = {{x0, y0, (1 - wx) * (1 - wy)}, {x1, y0, wx * (1 - wy)}, {x0, y1, (1 - wx) * wy}, {x1, y1, wx * wy}};
      double r = 0, g = 0, b = 0, sum = 0, all = 0;
      for (const auto& t : taps) {
        if (t.W <= 0) continue;
        all += t.W;
        if (!opaque(t.X, t.Y)) continue;
        const TColor c = bitmap.Pixel(t.X, t.Y);
        r += t.W * double((c >> 16) & 0xFF);
        g += t.W * double((c >> 8) & 0xFF);
        b += t.W * double(c & 0xFF);
        sum += t.W;
      }
      if (sum > 0) put(tx, ty, r, g, b, sum, all > 0 ? sum / all : 1.0);
    }
  }
}

}  // namespace karvelin
