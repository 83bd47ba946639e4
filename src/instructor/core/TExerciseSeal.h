#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace karvelin {

// An exercise sealed for one training centre: the whole text encrypted and
// authenticated (AES-256-GCM) with the centre's exercise key, so that the
// file a trainee opens holds no fault, no element to name and no setup in
// plain text, and a file changed after sealing is refused. The key is made
// at random by the centre (never built in); the trainees' and the
// instructor's machines hold it, the file names which key it needs.
//
//   karvelin sealed exercise 1
//   key: KEYID                      (16 hex digits of the key's digest)
//   BASE64 lines                    (nonce, ciphertext, tag)
class TExerciseSeal {
 public:
  using TKey = std::array<std::uint8_t, 32>;
  static constexpr std::string_view Header = "karvelin sealed exercise 1";

  // A new key from the system's random source; none if it failed.
  static std::optional<TKey> NewKey();
  // A key file's text: the key as 64 hex digits on one line.
  static std::string KeyText(const TKey& key);
  // The key in a key file's text; none with `why` when it is not one.
  static std::optional<TKey> ReadKey(std::string_view text, std::string& why);
  static std::string KeyId(const TKey& key);

  static bool IsSealed(std::string_view text);
  // The sealed text of an exercise; empty if sealing failed.
  static std::string Seal(std::string_view exercise, const TKey& key);
  // The exercise in a sealed text; none with `why` when it cannot be opened
  // with this key (another centre's key, or changed since it was sealed).
  static std::optional<std::string> Open(std::string_view sealed, const TKey& key, std::string& why);
};

}  // namespace karvelin
