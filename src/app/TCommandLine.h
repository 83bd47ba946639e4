#pragma once
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

class QCommandLineParser;

namespace karvelin {

// The desktop program's command line: `karvelin [OPTION] [EXERCISE]`.
// --help and --version are answered before any window or display is opened,
// in the user's language; an exercise named is opened once the window shows
// (a file manager's double click runs the program so).
class TCommandLine {
  Q_DECLARE_TR_FUNCTIONS(karvelin::TCommandLine)

 public:
  // Answers --help or --version when asked for (with no application object
  // yet): the exit status, or nothing when the program is to start.
  static std::optional<int> AnswerAtOnce(int argc, char* argv[]);

  // Reads the arguments the application left (its own options taken out).
  // False with Error() for an unknown option or more than one file.
  bool Parse(const QStringList& arguments);
  QString Error() const { return FError; }
  // The exercise to open at start, as an absolute path; empty for none.
  QString Exercise() const { return FExercise; }

  // Joining a class at start (the trainee's program): a station's
  // credentials file, and the details given one by one over it. The
  // password is never taken from the command line (others could read it in
  // the process list): it comes from the credentials file, or is asked for.
  struct TClassOptions {
    QString Credentials, Host, Class, Station, CaFile, Trainee;
    int Port = 0;
    bool Any() const {
      return !Credentials.isEmpty() || !Host.isEmpty() || !Class.isEmpty() || !Station.isEmpty() ||
             !CaFile.isEmpty() || !Trainee.isEmpty() || Port > 0;
    }
  };
  const TClassOptions& Class() const { return FClass; }

 private:
  static void Describe(QCommandLineParser& parser);

  QString FError;
  QString FExercise;
  TClassOptions FClass;
};

}  // namespace karvelin
