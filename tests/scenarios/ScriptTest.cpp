// The scenario language and the log's format, in the process.
#include <gtest/gtest.h>

#include <sstream>

#include "TElementCatalog.h"
#include "TEventLog.h"
#include "TScenarioCommand.h"
#include "PlayScript.h"
#include "TScenarioRunner.h"
#include "TScenarioScript.h"
#include "TStateDump.h"

using namespace karvelin;

namespace {

// A tab separates words as a space does, a # after a command starts a comment, and the last line
// needs no line end.
TEST(ScenarioScript, CommentsBlankLinesTabsAndCarriageReturnsAreLayout) {
  TScenarioRunner runner;
  TScenarioScript script;
  ASSERT_TRUE(script.Parse("# a comment\r\n\r\n\twait\t250 # quarter\r\nset CHb_PU2 on\r\n   \nstate",
                           runner.Catalog()))
      << script.Error()->Message;
  // Stops the test here on a wrong count, since the checks below index steps 0 to 2.
  ASSERT_EQ(script.Steps().size(), 3u);
  EXPECT_EQ(script.Steps()[0].Command->Name, "wait");
  EXPECT_EQ(script.Steps()[0].Number, 250);
  EXPECT_EQ(script.Steps()[0].Line, 3);
  EXPECT_EQ(script.Steps()[1].Element, runner.Form().CHb_PU2);
  // For a check box the word "on" is parsed into the step's Number as 1.
  EXPECT_EQ(script.Steps()[1].Number, 1);
  EXPECT_EQ(script.Steps()[2].Line, 6);
}

TEST(ScenarioScript, EveryKindOfElementThatCanBeClicked) {
  TScenarioRunner runner;
  TScenarioScript script;
  EXPECT_TRUE(script.Parse("click Dvigatel\nclick Dvig2_PK1\nclick DV2_6\nclick im_ch\n", runner.Catalog()));
  // These names are refused while parsing, so a wrong kind of element is found before any step
  // runs.
  for (const char* name : {"im_sk", "chb_SP", "RG_U", "tb_speed", "Label1", "Timer1"}) {
    EXPECT_FALSE(script.Parse(std::string("click ") + name, runner.Catalog())) << name;
  }
}

TEST(EventLog, FieldsWithCommasQuotesOrLineBreaksAreQuoted) {
  const std::pair<const char*, const char*> cases[] = {
      {"скорость 1x", "скорость 1x"},
      {"скорость 0,2x", "\"скорость 0,2x\""},
      {"say \"up\"", "\"say \"\"up\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"", ""},
  };
  // A quote inside a quoted field is doubled, while a space alone or an empty text brings no
  // quotes.
  for (const auto& [text, written] : cases) {
    std::ostringstream out;
    TEventLog::WriteField(out, text);
    EXPECT_EQ(out.str(), written);
  }
}

TEST(EventLog, SpeedLabelUnderACommaSeparatorIsQuotedInLogAndState) {
  TForm1Options options;
  // With a comma as decimal separator the caption itself holds the character that parts the log's
  // fields.
  options.DecimalSeparator = ',';
  TScenarioRunner runner(options);
  const std::string log = PlayScript(runner, "speed 1\nstate\n");
  // The inner find gives the end of the header and the outer one the end of the first row, so the
  // text compared is exactly these two lines.
  EXPECT_EQ(log.substr(0, log.find('\n', log.find('\n') + 1) + 1),
            "time_ms,element,property,value\n0,Label1,caption,\"скорость 0,2x\"\n");
  // In a state row the quotes enclose the whole property=value field, not just the value.
  EXPECT_NE(log.find("\nstate,0,Label1,\"caption=скорость 0,2x\"\n"), std::string::npos);
}

// The log holds changes: repairing an element without a fault, or repairing
// it twice, gives no row; only the fault set and its one repair do.
TEST(EventLog, RepairOfAHealthyElementLogsNothing) {
  TScenarioRunner runner;
  // No wait comes between the commands, so both expected rows carry time 0.
  const std::string log = PlayScript(runner, "repair NPS\nfault PPS stuck\nrepair PPS\nrepair PPS\nrepair all\nrepair L1\n");
  std::string faults;
  std::istringstream rows(log);
  for (std::string row; std::getline(rows, row);)
    if (row.find(",fault,") != std::string::npos) faults += row + '\n';
  EXPECT_EQ(faults, "0,PPS,fault,stuck\n0,PPS,fault,none\n");
}

TEST(StateDump, OneLineForEveryElementButThePictureAndTheTrackBar) {
  TScenarioRunner runner;
  std::ostringstream out;
  TStateDump::Write(out, 0, runner.Catalog());
  std::vector<std::string> names;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    // The search starts at 6, just past "state,", so it finds the comma after the time: in
    // "state,0,NPS,..." a is 7 and the name starts at 8.
    const std::size_t a = line.find(',', 6);
    names.push_back(line.substr(a + 1, line.find(',', a + 1) - a - 1));
  }
  // 20 relays, 31 contacts, 3 lamps, 12 indicators, 4 pictures, 12 check
  // boxes, 2 radio groups, the label, 3 timers.
  EXPECT_EQ(names.size(), 88u);
  EXPECT_EQ(names.front(), "NPS");
  // The indices follow from the group sizes: contacts start at 20, lamps at 20 + 31 = 51,
  // indicators at 51 + 3 = 54.
  EXPECT_EQ(names[20], "NPS_K1");
  EXPECT_EQ(names[51], "L_G");
  EXPECT_EQ(names[54], "DV_1");
  EXPECT_EQ(names.back(), "Timer_DV");
  for (const char* left : {"im_ch", "tb_speed", "GLSceneViewer1", "il_Dvig"})
    EXPECT_EQ(std::count(names.begin(), names.end(), left), 0) << left;
}

// A reading is one line; a junction's name holds a comma and is quoted.
TEST(ScenarioScript, MeasurePrintsOneLinePerReading) {
  TScenarioRunner runner;
  const std::string log = PlayScript(runner, "wait 5\nmeasure М П\nmeasure П М\nmeasure М @210,890\nmeasure М КМС\n");
  EXPECT_NE(log.find("measure,5,М,П,24.00\n"), std::string::npos) << log;
  // Swapping the two points turns the sign of the reading.
  EXPECT_NE(log.find("measure,5,П,М,-24.00\n"), std::string::npos) << log;
  EXPECT_NE(log.find("measure,5,М,\"@210,890\",24.00\n"), std::string::npos) << log;
  EXPECT_NE(log.find("measure,5,М,КМС,floating\n"), std::string::npos) << log;
}

}  // namespace
