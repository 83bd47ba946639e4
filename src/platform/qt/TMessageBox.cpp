/*
 * Shows an error as a critical message box titled with the application's name.
 */
#include "TMessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace karvelin {

void TMessageBox::ShowError(QWidget* parent, const std::string& text) {
  QMessageBox::critical(parent, QApplication::applicationName(), QString::fromStdString(text));
}

}  // namespace karvelin
