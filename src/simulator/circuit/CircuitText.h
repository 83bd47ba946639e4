// Texts of the circuit a user reads: English source with the circuit's own
// designations (НПС, ППС, 8-22СП...) in Cyrillic. Every such string is
// written QT_TRANSLATE_NOOP("Circuit", "...") so that Qt's lupdate finds it
// without this core seeing Qt; whoever shows a text passes it through a
// TTranslate: the identity in karvelin-sim (its output is a format and is not
// translated), QCoreApplication::translate("Circuit", text) in the desktop
// program.
#pragma once
#include <functional>
#include <string>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace karvelin {

// Takes a source text of the "Circuit" context, gives the text to show.
using TTranslate = std::function<std::string(const char* source)>;

// The source text as it is.
inline std::string Untranslated(const char* source) { return source; }

}  // namespace karvelin
