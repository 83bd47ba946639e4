#pragma once
#include <string>

class QWidget;

namespace karvelin {

// The application's error report: a message box with the error's text.
class TMessageBox {
 public:
  static void ShowError(QWidget* parent, const std::string& text);
};

}  // namespace karvelin
