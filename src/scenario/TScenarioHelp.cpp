/*
 * Prints the command-line help as fixed text around a list generated from the command table. Usage
 * lines come from the table itself, so a new command appears without a change here, while its
 * description is looked up by name in a separate list. Limits are put in from the constants the
 * program checks against, so the text cannot drift from them.
 */
#include "TScenarioHelp.h"

#include <string>
#include <string_view>

#include "TScenarioCommand.h"
#include "TScenarioScript.h"

namespace karvelin {

namespace {

// Tied to a command by the spelling of Name alone, so renaming a command in the table silently
// drops its description.
struct TCommandHelp {
  std::string_view Name;
  std::string_view Text;
};

// What each command does, by name; a command of the table without a text
// here is listed with its usage alone.
const TCommandHelp kCommandHelp[] = {
    {"wait", "let MS milliseconds of simulated time pass, a whole number 0..MAXWAIT"},
    {"set", "set check box NAME on or off (its click handler runs if the state changes)"},
    {"select", "pick item INDEX of radio group NAME (RG_U 0..4, rg_sk 0 +, 1 none, 2 -)"},
    {"speed", "move the speed track bar to POSITION 0..25 (factor POSITION x 0.2; 0 freezes)"},
    {"click", "click a relay, a contact, an indicator picture or the bare sheet im_ch"},
    {"snapshot", "write the composed board as a PNG picture (the file appears whole or not at all)"},
    {"state", "print the state of every element, one line each"},
    {"name", "name element NAME as faulty (a trainee's answer to an exercise); logged as a row"},
    {"paths", "draw the wires current flows through in red in later snapshots, or stop (off at start)"},
    {"measure", "read the voltmeter, red lead on point B against black on A (the netlist's node names); prints "
                "measure,TIME,A,B,VOLTS (or floating, shorted)"},
};

// An empty view means there is no description, which Write tests for. That is the case for
// explain, status, fault and repair.
std::string_view HelpFor(std::string_view name) {
  for (const TCommandHelp& h : kCommandHelp)
    if (h.Name == name) return h.Text;
  return {};
}

}  // namespace

void TScenarioHelp::Write(std::ostream& out) {
  out << "usage: karvelin-sim [--vcd FILE] [--exercise FILE] [--max-hours N] [--max-log-mb N] SCRIPT\n"
         "       karvelin-sim --help\n"
         "\n"
         "  SCRIPT           the script to play (- for standard input); the log goes\n"
         "                   to standard output\n"
         "  --vcd FILE       also write the timing chart of the run as a value change dump\n"
         "  --exercise FILE  play the script as a trainee's actions against an exercise\n"
         "                   and print the result as one CSV row instead of the log\n"
         "  --max-hours N    stop the run at N hours of simulated time (100 unless given)\n"
         "  --max-log-mb N   stop the run once the log passes N MiB (64 unless given)\n"
         "  --help           show this text\n"
         "\n"
         "Runs the point circuit without a window on a virtual clock from time 0 and\n"
         "plays a script of operator actions against it.\n"
         "\n"
         "Script: one command a line; '#' starts a comment; blank lines are ignored;\n"
         "words are separated by blanks; names are the layout's names, written exactly.\n"
         "Lines may end in LF, CR LF or CR; a UTF-8 byte-order mark is skipped. A\n"
         "script is at most "
      << TScenarioScript::MaxSize << " bytes.\n\nCommands:\n";
  // The table decides which commands are shown and in what order; a description whose name is not
  // in the table is never printed.
  for (const TScenarioCommand& c : TScenarioCommand::Table()) {
    out << "  " << c.Usage << '\n';
    // Copied into a string because the placeholder below is replaced in place and the view refers
    // to a constant.
    std::string text(HelpFor(c.Name));
    // The usage line is already out by now, so the command is still listed.
    if (text.empty()) continue;
    // MAXWAIT is seven characters long, hence the 7; changing the placeholder means changing both.
    // Only its first occurrence is replaced, so the wait text ends in 0..360000000. A text without
    // it is printed as it is.
    if (const auto at = text.find("MAXWAIT"); at != std::string::npos)
      text.replace(at, 7, std::to_string(TScenarioCommand::MaxWait));
    out << "      " << text << '\n';
  }
  // Plain text that nothing ties to the code: the row formats and exit codes told here must be
  // kept in step by hand.
  out << "\n"
         "Log: CSV 'time_ms,element,property,value', one row for every change, then\n"
         "the lines of 'state': 'state,TIME,NAME,key=value;key=value...'.\n"
         "\n"
         "Exit status: 0 the script ran to its end; 2 bad command line, or a script\n"
         "that cannot be read, is too long or has a bad line (nothing is run), or a\n"
         "step that failed while running (a snapshot that cannot be written) or a\n"
         "bound of the run reached (the rows before it have been written); 1 the log\n"
         "cannot be written.\n";
}

}  // namespace karvelin
