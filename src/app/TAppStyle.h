#pragma once
#include <QProxyStyle>

namespace karvelin {

// The platform's style, with the few standard icons the program shows drawn
// by code: the toolbar's time buttons, help, and the extension arrows of
// menu bar and toolbar. They are sharp at any scale, look the same on every
// desktop, and cost nothing at start-up (the icon theme is never searched for
// them). The check and radio indicators of the controls placed on the
// zoomed form scale with it (the form carries its zoom as the property
// ZoomProperty). Everything else is the platform style's.
class TAppStyle : public QProxyStyle {
 public:
  TAppStyle();
  static constexpr const char* ZoomProperty = "karvelinZoom";

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
};

}  // namespace karvelin
