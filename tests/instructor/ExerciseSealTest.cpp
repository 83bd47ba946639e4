// Exercises sealed for a training centre: a sealed file holds nothing of the
// exercise in plain text and opens, with the centre's key only, to exactly
// what was sealed; another key, a changed or damaged file and a key file
// that is not a key are refused with their reason.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "TExerciseSeal.h"

namespace {

using karvelin::TExerciseSeal;

TExerciseSeal::TKey Key(std::uint8_t fill) {
  TExerciseSeal::TKey k{};
  k.fill(fill);
  return k;
}

TEST(ExerciseSeal, OpensWithItsKeyToWhatWasSealedAndShowsNothing) {
  const std::string exercise = ReadText(KARVELIN_EXERCISES "/08-found-by-reversing.exercise");
  const std::optional<TExerciseSeal::TKey> key = TExerciseSeal::NewKey();
  ASSERT_TRUE(key);
  const std::string sealed = TExerciseSeal::Seal(exercise, *key);
  ASSERT_TRUE(TExerciseSeal::IsSealed(sealed));
  for (const char* secret : {"fault", "coil-open", "name:", "setup", "reach", "title"})
    EXPECT_EQ(sealed.find(secret), std::string::npos) << secret;
  std::string why;
  EXPECT_EQ(TExerciseSeal::Open(sealed, *key, why), exercise) << why;
  // Sealed twice, it reads differently (a fresh nonce each time).
  EXPECT_NE(TExerciseSeal::Seal(exercise, *key), sealed);
  // Carried through a system that ends lines in CR LF, it still opens.
  std::string crlf;
  for (char c : sealed) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(TExerciseSeal::Open(crlf, *key, why), exercise) << why;
  // The key file's text reads back to the key.
  EXPECT_EQ(TExerciseSeal::ReadKey(TExerciseSeal::KeyText(*key), why), key);
}

TEST(ExerciseSeal, AnotherKeyOrAChangedFileIsRefused) {
  const std::string sealed = TExerciseSeal::Seal("title: t\nfault: PK coil-open\nname: PK\n", Key(1));
  const std::size_t body = sealed.find('\n', sealed.find("key: ")) + 1;
  std::string flipped = sealed;
  flipped[body + 20] = flipped[body + 20] == 'A' ? 'B' : 'A';
  std::string otherId = sealed;
  otherId.replace(otherId.find("key: ") + 5, 16, TExerciseSeal::KeyId(Key(2)));
  struct TCase {
    const char* What;
    std::string Text;
    TExerciseSeal::TKey Key;
    const char* Why;
  } const cases[] = {
      {"another centre's key", sealed, Key(2), "another key"},
      {"one character changed", flipped, Key(1), "changed after sealing"},
      {"the key's id changed to the one it is opened with", otherId, Key(2), "changed after sealing"},
      {"cut short", sealed.substr(0, body + 8), Key(1), "damaged"},
      {"no key line", std::string(TExerciseSeal::Header) + "\n" + sealed.substr(body), Key(1), "name its key"},
      {"plain text", "title: t\n", Key(1), "not a sealed exercise"},
  };
  for (const TCase& c : cases) {
    std::string why;
    EXPECT_FALSE(TExerciseSeal::Open(c.Text, c.Key, why)) << c.What;
    EXPECT_NE(why.find(c.Why), std::string::npos) << c.What << ": " << why;
  }
}

TEST(ExerciseSeal, KeyFileMustHoldAKey) {
  for (const char* text : {"", "00", "zz" "00000000000000000000000000000000000000000000000000000000000000",
                           "000000000000000000000000000000000000000000000000000000000000000000"}) {
    std::string why;
    EXPECT_FALSE(TExerciseSeal::ReadKey(text, why)) << text;
    EXPECT_FALSE(why.empty());
  }
}

}  // namespace
