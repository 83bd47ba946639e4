// What arrives from the network is checked before anything reads it.
#include <gtest/gtest.h>

#include "TClassMessage.h"
#include "TClassTopics.h"

using namespace karvelin;

// The fields and body are picked to strain the format: a value outside ASCII, a name with a space
// in it, and a body that has its own colons, newlines and blank line. Comparing the two encodings
// at the end also covers cid, which has no check of its own.
TEST(ClassMessage, ReadsBackWhatItWrote) {
  TClassMessage m("exercise");
  m.Set("name", "04 минус").Set("cid", "a-1").SetBody("title: x\nreach: L_Y lit\n\nwith a blank line\n");
  std::string why;
  const auto back = TClassMessage::Decode(m.Encode(), why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(back->Kind(), "exercise");
  EXPECT_EQ(back->Get("name"), "04 минус");
  EXPECT_EQ(back->Body(), m.Body());
  EXPECT_EQ(back->Encode(), m.Encode());
}

TEST(ClassMessage, DropsWhatIsNotAMessage) {
  struct TCase {
    const char* What;
    std::string Bytes;
    const char* Why;  // a part of the reason given
  };
  // Each input should break one rule. The NUL case passes its length, 15, because building the
  // string from the literal alone would stop at the NUL and lose the last two bytes.
  const TCase cases[] = {
      {"oversized", "state\n\n" + std::string(TClassMessage::MaxSize, 'x'), "more than"},
      {"not UTF-8", "state\nname=\xff\xfe\n", "UTF-8"},
      {"overlong UTF-8", "state\nname=\xc0\xaf\n", "UTF-8"},
      {"cut UTF-8", "state\nname=\xd0", "UTF-8"},
      {"NUL", std::string("state\nname=a\0b\n", 15), "NUL"},
      {"no kind", "\nname=a\n", "kind"},
      {"kind not a word", "Fault!\n", "kind"},
      {"field without =", "state\nname\n", "key=value"},
      {"key not a word", "state\nName X=1\n", "key=value"},
      {"control character", "state\nname=a\tb\n", "control"},
      {"value too long", "state\nname=" + std::string(TClassMessage::MaxValue + 1, 'a') + "\n", "too long"},
      {"key twice", "fault\nelement=OK\nelement=NPS\n", "twice"},
      {"too many fields", [] {
         std::string s = "state\n";
         // Counting from 0 up to and including MaxFields gives one field too many, and the
         // numbered keys all differ, so the refusal can't come from the repeated-key rule.
         for (std::size_t i = 0; i <= TClassMessage::MaxFields; ++i) s += "k" + std::to_string(i) + "=1\n";
         return s;
       }(), "fields"},
  };
  for (const TCase& c : cases) {
    std::string why;
    EXPECT_FALSE(TClassMessage::Decode(c.Bytes, why)) << c.What;
    // The reason is checked too, so an input refused under some other rule still fails the test.
    EXPECT_NE(why.find(c.Why), std::string::npos) << c.What << ": " << why;
  }
}

TEST(ClassMessage, FieldTextKeepsOneLineOfWholeCharacters) {
  EXPECT_EQ(TClassMessage::FieldText("a\nb\rc"), "a b c");
  // The Cyrillic letter takes two bytes, so the text is MaxValue + 1 bytes long. A cut at exactly
  // MaxValue would leave half the letter, hence the expected size of MaxValue - 1.
  const std::string cut = TClassMessage::FieldText(std::string(TClassMessage::MaxValue - 1, 'a') + "ж");
  EXPECT_EQ(cut.size(), TClassMessage::MaxValue - 1);
  EXPECT_TRUE(TClassMessage::IsUtf8(cut));
}

TEST(ClassTopics, ReadsOnlyItsOwnClassesStationTopics) {
  const TClassTopics t("demo");
  EXPECT_EQ(t.Out("station-01", "state"), "karvelin/demo/station/station-01/out/state");
  EXPECT_EQ(t.Commands("station-01"), "karvelin/demo/station/station-01/cmd");
  const auto out = t.ParseOut("karvelin/demo/station/station-01/out/result");
  ASSERT_TRUE(out);
  EXPECT_EQ(out->Station, "station-01");
  EXPECT_EQ(out->Leaf, "result");
  // In turn: another class, a command topic, a station name with characters that aren't allowed, a
  // leaf with a further level, and an empty station name.
  for (const char* bad : {"karvelin/other/station/s/out/state", "karvelin/demo/station/s/cmd",
                          "karvelin/demo/station/S!/out/state", "karvelin/demo/station/s/out/a/b",
                          "karvelin/demo/station//out/state"})
    EXPECT_FALSE(t.ParseOut(bad)) << bad;
  EXPECT_FALSE(TClassTopics::IsName("a/b"));
  EXPECT_FALSE(TClassTopics::IsName("+"));
  EXPECT_FALSE(TClassTopics::IsName(std::string(33, 'a')));
}
