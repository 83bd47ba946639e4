/*
 * Turns a class message into its text form and back, with the checks that bytes from the network
 * must pass. Decode checks the whole first, then walks it line by line: the kind, the fields up to
 * the blank line, and the rest as the body. Set and Encode check nothing, so a sender passes free
 * text through FieldText to keep a value on one line and within the length that Decode enforces.
 */
#include "TClassMessage.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace karvelin {

namespace {

bool IsWord(std::string_view s, std::size_t max) {
  if (s.empty() || s.size() > max) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// Takes the bytes as unsigned: those of a non-ASCII character are 0x80 and up, and would compare
// below 0x20 where char is signed.
bool HasControl(std::string_view s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

}  // namespace

// Replaces an existing value in place, which keeps the keys unique and the fields in the order
// first set.
TClassMessage& TClassMessage::Set(std::string key, std::string value) {
  for (auto& [k, v] : FFields)
    if (k == key) {
      v = std::move(value);
      return *this;
    }
  FFields.emplace_back(std::move(key), std::move(value));
  return *this;
}

std::string TClassMessage::Get(std::string_view key) const {
  for (const auto& [k, v] : FFields)
    if (k == key) return v;
  return {};
}

bool TClassMessage::Has(std::string_view key) const {
  for (const auto& field : FFields)
    if (field.first == key) return true;
  return false;
}

// The entire value must be digits with at most a leading minus: "12a", " 12" and a number too big
// for long long all give none.
std::optional<long long> TClassMessage::Number(std::string_view key) const {
  const std::string v = Get(key);
  long long n = 0;
  const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (v.empty() || error != std::errc() || end != v.data() + v.size()) return std::nullopt;
  return n;
}

std::string TClassMessage::Encode() const {
  std::string out = FKind + '\n';
  for (const auto& [k, v] : FFields) out += k + '=' + v + '\n';
  out += '\n';
  out += FBody;
  return out;
}

bool TClassMessage::IsUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n;
    std::uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xe0) == 0xc0) {
      n = 1, cp = c & 0x1f;
    } else if ((c & 0xf0) == 0xe0) {
      n = 2, cp = c & 0x0f;
    } else if ((c & 0xf8) == 0xf0) {
      n = 3, cp = c & 0x07;
    } else {
      return false;
    }
    // The last continuation byte sits at i + n, so a character cut off by the end of the text is
    // refused here.
    if (i + n >= s.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xc0) != 0x80) return false;
      // Each continuation byte adds six bits: 0xC3 0xA9 starts with 3 and becomes 3 * 64 + 0x29 =
      // 0xE9.
      cp = (cp << 6) | (d & 0x3f);
    }
    // Overlong forms, surrogates and code points beyond Unicode.
    if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10ffff ||
        (cp >= 0xd800 && cp <= 0xdfff))
      return false;
    i += n + 1;
  }
  return true;
}

std::string TClassMessage::FieldText(std::string_view text) {
  std::string out(text.substr(0, MaxValue));
  // Back off to the start of a character if the cut fell inside one.
  if (text.size() > MaxValue) {
    // Steps back over continuation bytes to the lead byte, then drops that too: with 0xC3 as the
    // last byte kept, 1023 bytes remain.
    std::size_t end = out.size();
    while (end > 0 && (static_cast<unsigned char>(out[end - 1]) & 0xc0) == 0x80) --end;
    if (end > 0 && static_cast<unsigned char>(out[end - 1]) >= 0xc0) out.resize(end - 1);
  }
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  return out;
}

std::optional<TClassMessage> TClassMessage::Decode(std::string_view bytes, std::string& why) {
  if (bytes.size() > MaxSize) {
    why = std::to_string(bytes.size()) + " bytes, more than the " + std::to_string(MaxSize) + " a message may hold";
    return std::nullopt;
  }
  if (!IsUtf8(bytes)) {
    why = "not UTF-8 text";
    return std::nullopt;
  }
  // HasControl looks only at the values, so this check is what keeps NUL out of the body.
  if (bytes.find('\0') != std::string_view::npos) {
    why = "holds a NUL character";
    return std::nullopt;
  }
  std::size_t eol = bytes.find('\n');
  if (eol == std::string_view::npos) eol = bytes.size();
  TClassMessage m(std::string(bytes.substr(0, eol)));
  if (!IsWord(m.FKind, 32)) {
    why = "no kind on its first line";
    return std::nullopt;
  }
  // At or past the end when the kind is the only line; the loop is then skipped and the message
  // has no fields or body.
  std::size_t pos = eol + 1;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(pos, end - pos);
    pos = end + 1;
    if (line.empty()) {
      m.FBody = std::string(bytes.substr(std::min(pos, bytes.size())));
      break;
    }
    const std::size_t eq = line.find('=');
    const std::string_view key = line.substr(0, eq);
    if (eq == std::string_view::npos || !IsWord(key, 32)) {
      why = "a field line is not key=value";
      return std::nullopt;
    }
    // Split at the first '=', so a value may itself hold one: a=b=c gives a the value b=c.
    const std::string_view value = line.substr(eq + 1);
    if (value.size() > MaxValue || HasControl(value)) {
      why = "the value of " + std::string(key) + " is too long or holds control characters";
      return std::nullopt;
    }
    if (m.Has(key)) {
      why = "field " + std::string(key) + " given twice";
      return std::nullopt;
    }
    if (m.FFields.size() == MaxFields) {
      why = "more than " + std::to_string(MaxFields) + " fields";
      return std::nullopt;
    }
    m.FFields.emplace_back(std::string(key), std::string(value));
  }
  return m;
}

}  // namespace karvelin
