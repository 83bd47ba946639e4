// Texts of the circuit a user reads: English source with the circuit's own
// designations (НПС, ППС, 8-22СП...) in Cyrillic. Every such string is
// written QT_TRANSLATE_NOOP("Circuit", "...") so that Qt's lupdate finds it
// without this core seeing Qt, or QT_TRANSLATE_NOOP3("Circuit", "...",
// "disambiguation") where one English text needs two translations (a neutral
// contact's front and a polar contact's front read alike in English); whoever
// shows a text passes it through a TTranslate: the identity in karvelin-sim
// (its output is a format and is not translated),
// QCoreApplication::translate("Circuit", text, disambiguation) in the desktop
// program. Sentences are whole templates with %1, %2 put in, so that a
// translation can order its words as its language needs.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(scope, x, comment) {x, comment}
#endif

namespace karvelin {

// A source text with its disambiguation (null for none).
struct TCircuitSource {
  const char* Text;
  const char* Disambiguation;
};

// Takes a source text of the "Circuit" context and its disambiguation (null
// for none), gives the text to show.
using TTranslate = std::function<std::string(const char* source, const char* disambiguation)>;

// The source text as it is.
inline std::string Untranslated(const char* source, const char* /*disambiguation*/ = nullptr) { return source; }

// How a text of the circuit names what it cites: an element of the circuit
// by its identifier ("SP_K1", "conder"), a place of the drawing that has let
// go by its name in scripts (a terminal "PK2.4", a wire "WIRE:A-B"). Left
// empty, each is cited by that identifier, as the scripts and logs write
// it; a person's view names them as the sheet does ("СП 8-22СП 11-12",
// "ПК стр20 4").
struct TCircuitNames {
  std::function<std::string(std::string_view element)> Element;
  std::function<std::string(std::string_view place)> Place;
};

}  // namespace karvelin
