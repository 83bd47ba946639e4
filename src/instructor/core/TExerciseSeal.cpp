/*
 * Encrypts an exercise into a text file and back with AES-256-GCM, so that a changed text fails to
 * open. The sealed text is the header line, a line with the key's id, then Base64 of nonce,
 * ciphertext and tag in that order. Seal and Open must agree on this layout and on the associated
 * data, or the tag will not match. Failures come back as an empty string from Seal and as nullopt
 * from the others, with a reason where `why` is passed.
 */
#include "TExerciseSeal.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <vector>

namespace karvelin {

namespace {

// The nonce and tag lengths in bytes; together they add 28 bytes to the exercise before Base64.
constexpr std::size_t NonceSize = 12, TagSize = 16;

using TCipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Writes the high half of each byte first, in lower case: the byte 163 becomes "a3".
std::string Hex(const std::uint8_t* bytes, std::size_t n) {
  static const char digits[] = "0123456789abcdef";
  std::string s;
  for (std::size_t i = 0; i < n; ++i) {
    s += digits[bytes[i] >> 4];
    s += digits[bytes[i] & 15];
  }
  return s;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Base64(const std::vector<std::uint8_t>& bytes) {
  // Every 3 bytes, rounded up, become 4 characters, and the extra one holds the terminating zero
  // EVP_EncodeBlock writes. For 28 bytes that is 41, of which the returned length of 40 is kept.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), int(bytes.size()));
  out.resize(std::size_t(n));
  std::string lines;
  for (std::size_t at = 0; at < out.size(); at += 76) lines += out.substr(at, 76) + '\n';
  return lines;
}

std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
  std::string joined;
  for (char c : text)
    if (c != '\n' && c != '\r') joined += c;
  // Once the line ends are gone, whole groups of 4 characters must remain.
  if (joined.empty() || joined.size() % 4 != 0) return std::nullopt;
  std::vector<std::uint8_t> out(joined.size() / 4 * 3);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(joined.data()), int(joined.size()));
  if (n < 0) return std::nullopt;
  // For 28 bytes the 40 characters decode to 30, and the "==" at the end takes off the 2 that are
  // padding.
  std::size_t size = std::size_t(n);
  // EVP_DecodeBlock counts the padding's zero bytes as data.
  if (joined.ends_with("==")) size -= 2;
  else if (joined.ends_with('=')) size -= 1;
  out.resize(size);
  return out;
}

// What the ciphertext is bound to besides the key: the header and the key's id.
std::string Associated(const std::string& keyId) { return std::string(TExerciseSeal::Header) + '\n' + keyId; }

}  // namespace

std::optional<TExerciseSeal::TKey> TExerciseSeal::NewKey() {
  TKey key{};
  // A failed random source gives no key at all rather than the zero-filled one.
  if (RAND_bytes(key.data(), int(key.size())) != 1) return std::nullopt;
  return key;
}

std::string TExerciseSeal::KeyText(const TKey& key) { return Hex(key.data(), key.size()) + '\n'; }

std::optional<TExerciseSeal::TKey> TExerciseSeal::ReadKey(std::string_view text, std::string& why) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
  TKey key{};
  // The comma expression sets the reason and then returns nullopt. Trailing blanks and line ends,
  // such as the one KeyText adds, are already trimmed; leading ones are not and make the length
  // wrong.
  if (text.size() != 2 * key.size()) return why = "an exercise key is 64 hex digits", std::nullopt;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return why = "an exercise key is 64 hex digits", std::nullopt;
    key[i] = std::uint8_t(hi * 16 + lo);
  }
  return key;
}

// The first 8 bytes of the key's SHA-256 as 16 hex digits: enough to tell keys apart in the sealed
// text without writing the key itself there.
std::string TExerciseSeal::KeyId(const TKey& key) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(key.data(), key.size(), digest, &n, EVP_sha256(), nullptr);
  return Hex(digest, 8);
}

// The header must be followed directly by a line end, so a longer first line that merely begins
// with it does not count.
bool TExerciseSeal::IsSealed(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text.starts_with(Header) && text.size() > Header.size() &&
         (text[Header.size()] == '\n' || text[Header.size()] == '\r');
}

std::string TExerciseSeal::Seal(std::string_view exercise, const TKey& key) {
  std::vector<std::uint8_t> out(NonceSize + exercise.size() + TagSize);
  // A fresh nonce goes to the front of the output for each sealing, because GCM must not use one
  // twice with the same key. Sealing the same exercise again therefore gives a different text.
  if (RAND_bytes(out.data(), int(NonceSize)) != 1) return {};
  const std::string id = KeyId(key), aad = Associated(id);
  TCipher c(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int n = 0;
  // The order matters: the associated data goes in first, with a null output, then the exercise,
  // and the tag can be fetched only after the final call.
  if (!c || EVP_EncryptInit_ex(c.get(), EVP_aes_256_gcm(), nullptr, key.data(), out.data()) != 1 ||
      EVP_EncryptUpdate(c.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(aad.data()), int(aad.size())) != 1 ||
      EVP_EncryptUpdate(c.get(), out.data() + NonceSize, &n, reinterpret_cast<const unsigned char*>(exercise.data()),
                        int(exercise.size())) != 1 ||
      EVP_EncryptFinal_ex(c.get(), out.data() + NonceSize + n, &n) != 1 ||
      EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_GET_TAG, int(TagSize), out.data() + NonceSize + exercise.size()) != 1)
    return {};
  return std::string(Header) + "\nkey: " + id + '\n' + Base64(out);
}

std::optional<std::string> TExerciseSeal::Open(std::string_view sealed, const TKey& key, std::string& why) {
  // IsSealed skips the mark only in its own copy of the view, so it has to be removed here too
  // before the header is cut off.
  if (sealed.starts_with("\xEF\xBB\xBF")) sealed.remove_prefix(3);
  if (!IsSealed(sealed)) return why = "not a sealed exercise", std::nullopt;
  sealed.remove_prefix(Header.size());
  while (!sealed.empty() && (sealed.front() == '\r' || sealed.front() == '\n')) sealed.remove_prefix(1);
  const std::size_t eol = sealed.find('\n');
  std::string_view keyLine = sealed.substr(0, eol);
  // Lets a file whose lines were converted to CR LF still match the key's id.
  if (keyLine.ends_with('\r')) keyLine.remove_suffix(1);
  const std::string id = KeyId(key);
  if (!keyLine.starts_with("key: ") || eol == std::string_view::npos)
    return why = "the sealed exercise does not name its key", std::nullopt;
  // Compared before decrypting, so that a wrong key gets its own message instead of being reported
  // as damage.
  if (keyLine.substr(5) != id) return why = "the exercise is sealed with another key", std::nullopt;
  const std::optional<std::vector<std::uint8_t>> bytes = FromBase64(sealed.substr(eol + 1));
  // Exactly 28 bytes is a sealed empty exercise; anything shorter would make the subtraction below
  // wrap around.
  if (!bytes || bytes->size() < NonceSize + TagSize)
    return why = "the sealed exercise is damaged", std::nullopt;
  const std::size_t size = bytes->size() - NonceSize - TagSize;
  std::string plain(size, '\0');
  const std::string aad = Associated(id);
  // A copy, because the bytes are const and the control call takes a non-const pointer.
  std::vector<std::uint8_t> tag(bytes->end() - TagSize, bytes->end());
  TCipher c(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int n = 0;
  // The final call checks the tag, so the decrypted text is returned only after it succeeds.
  if (!c || EVP_DecryptInit_ex(c.get(), EVP_aes_256_gcm(), nullptr, key.data(), bytes->data()) != 1 ||
      EVP_DecryptUpdate(c.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(aad.data()), int(aad.size())) != 1 ||
      EVP_DecryptUpdate(c.get(), reinterpret_cast<unsigned char*>(plain.data()), &n, bytes->data() + NonceSize,
                        int(size)) != 1 ||
      EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_SET_TAG, int(TagSize), tag.data()) != 1 ||
      EVP_DecryptFinal_ex(c.get(), reinterpret_cast<unsigned char*>(plain.data()) + n, &n) != 1)
    return why = "the sealed exercise is damaged or was changed after sealing", std::nullopt;
  return plain;
}

}  // namespace karvelin
