#pragma once
#include <string>

namespace karvelin {

// Why a file could not be read or written: the kind, for a caller that words
// it in the user's language, and one line in English naming the file.
struct TFileError {
  enum class TKind {
    None,
    NotRegular,  // a named pipe, a device, a socket or a folder
    TooLong,     // longer than the reader takes
    System,      // what the system said: Code is its errno
  };
  TKind Kind = TKind::None;
  int Code = 0;
  std::string Message;
};

}  // namespace karvelin
