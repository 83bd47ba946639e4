#pragma once
#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

class QWidget;

namespace karvelin {

// The files the user opens and saves in the window, and what went wrong with
// them in the user's language. A file opened must be a regular file no
// longer than the reader takes (a named pipe would hold the window, a huge
// file its memory); a file saved is written whole or not at all, the old one
// left as it was when the disk is full, and a target that is not a regular
// file is refused.
class TUserFile {
  Q_DECLARE_TR_FUNCTIONS(karvelin::TUserFile)

 public:
  static bool Read(const QString& path, std::size_t maxSize, std::string& text, QString& error);
  static bool Write(const QString& path, std::string_view bytes, QString& error);
  // "PATH:LINE: MESSAGE", the path as the system writes it.
  static QString LineError(const QString& path, int line, const QString& message);
  // A warning whose text is shown as it is: text from files (a title, a
  // script's words, a file name) is never taken for markup.
  static void Warn(QWidget* parent, const QString& title, const QString& text);

  // The file dialogs: they open in the user's documents folder (an
  // exercise's in the installed exercises), suggest `name` for a file to
  // save and give it `extension` (without the dot) when the user typed none.
  // Empty when the user cancelled.
  static QString AskSave(QWidget* parent, const QString& title, const QString& name, const QString& filter,
                         const QString& extension);
  enum class TFolder { Documents, Exercises };
  static QString AskOpen(QWidget* parent, const QString& title, const QString& filter,
                         TFolder folder = TFolder::Documents);
  static QString Folder(TFolder folder);
};

}  // namespace karvelin
