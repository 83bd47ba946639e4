#pragma once
#include <string>
#include <vector>

#include "TModelContents.h"

namespace karvelin {

// Turns the bytes of a model file into meshes. The reader lives in a module of
// its own (TModelReaderModule opens it), so that the parsing library is loaded
// when the first model is read, not at start-up. Nothing crosses the module's
// edge as an exception: every failure comes back as a reason.
class TModelReader {
 public:
  // `extension`: lower case, without the dot.
  virtual bool Reads(const std::string& extension) const = 0;

  // Fills `out` from the file's bytes, read as a file of `extension`; false
  // with the reason in `error` when they cannot be read. `shownName` is the
  // file's name as messages give it.
  virtual bool Read(const std::vector<char>& bytes, const std::string& extension,
                    const std::string& shownName, TModelContents& out,
                    std::string& error) const = 0;

 protected:
  ~TModelReader() = default;
};

}  // namespace karvelin

// The module's one entry point, looked up by this name.
#define KARVELIN_MODEL_READER_ENTRY "karvelin_model_reader_v1"
extern "C" {
using TKarvelinModelReaderEntry = const karvelin::TModelReader* (*)();
}
