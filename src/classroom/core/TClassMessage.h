#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace karvelin {

// One message of the class between the console and a station, as it travels:
//
//   KIND                  a lower-case word: state, result, exercise, fault ...
//   key=value             any number of fields, one a line
//                         (a blank line)
//   body                  free UTF-8 text: an exercise, a script, a message
//
// Whatever arrives from the network is checked by Decode before anything
// reads it: its size, that it is UTF-8 throughout, the kind and the keys as
// words, the values on one line without control characters, no key twice.
class TClassMessage {
 public:
  // The most a message may hold; anything longer is dropped unread.
  static constexpr std::size_t MaxSize = 256 * 1024;
  static constexpr std::size_t MaxValue = 1024;
  static constexpr std::size_t MaxFields = 64;

  TClassMessage() = default;
  explicit TClassMessage(std::string kind) : FKind(std::move(kind)) {}

  const std::string& Kind() const { return FKind; }
  TClassMessage& Set(std::string key, std::string value);
  TClassMessage& SetBody(std::string body) {
    FBody = std::move(body);
    return *this;
  }
  // A field's value; empty when there is none.
  std::string Get(std::string_view key) const;
  bool Has(std::string_view key) const;
  // A field as a whole number; none when absent or not a number.
  std::optional<long long> Number(std::string_view key) const;
  const std::vector<std::pair<std::string, std::string>>& Fields() const { return FFields; }
  const std::string& Body() const { return FBody; }

  std::string Encode() const;
  // The message in `bytes`, or none with `why` telling what is wrong.
  static std::optional<TClassMessage> Decode(std::string_view bytes, std::string& why);

  // A value made fit for a field: control characters become blanks, and it
  // is cut (on a character boundary) to MaxValue bytes.
  static std::string FieldText(std::string_view text);
  static bool IsUtf8(std::string_view text);

 private:
  std::string FKind;
  std::vector<std::pair<std::string, std::string>> FFields;
  std::string FBody;
};

}  // namespace karvelin
