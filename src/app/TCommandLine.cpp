/*
 * Reads the program's arguments in two stages that share one description of the options.
 * AnswerAtOnce() looks at the raw argv first and, for help or version, prints the text and returns
 * an exit status without needing a display. Otherwise it creates nothing, and Parse() checks the
 * arguments and stores the exercise path and the class details, or leaves a message in FError.
 * Describe() uses translated text, so the language has to be installed before it for the help to
 * appear in it.
 */
#include "TCommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

#include "TLanguage.h"

namespace karvelin {

void TCommandLine::Describe(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      tr("A training simulator of the relay control circuit of a paired point.") + "\n\n" +
      tr("Opens the exercise given, or the circuit at rest. The window's arrangement and the language are kept in "
         "the settings (~/.config/Karvelin/Karvelin.conf)."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(tr("exercise"), tr("An exercise file (.exercise) to open at start."),
                               tr("[exercise]"));
  parser.addOptions({
      {"class-credentials", tr("Join a class at start, with the station's credentials file."), tr("file")},
      {"class-host", tr("Join a class at start: the host of the class's broker."), tr("host")},
      {"class-port", tr("The port of the class's broker (8883 unless given)."), tr("port")},
      {"class", tr("The class to join."), tr("name")},
      {"station", tr("This station's name in the class."), tr("name")},
      {"class-ca", tr("The class's certificate authority (CA file)."), tr("file")},
      {"trainee", tr("Your name, as the class's record names you."), tr("name")},
  });
}

std::optional<int> TCommandLine::AnswerAtOnce(int argc, char* argv[]) {
  bool asked = false;
  // Options end at "--", so a file named "-v" after it does not count as a request.
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
    for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
      asked = asked || std::strcmp(argv[i], option) == 0;
  if (!asked) return std::nullopt;
  // Enough of an application for the translations and the settings that
  // choose the language; no display.
  QCoreApplication app(argc, argv);
  QCoreApplication::setOrganizationName("Karvelin");
  QCoreApplication::setApplicationName("Karvelin");
  QCoreApplication::setApplicationVersion(QT_STRINGIFY(KARVELIN_VERSION));
  TLanguage::Install(app);
  QCommandLineParser parser;
  Describe(parser);
  // parse() rather than process(), which would print and exit by itself. Its result is ignored, so
  // an unknown option beside --help does not prevent the answer.
  parser.parse(QCoreApplication::arguments());
  const QByteArray text = parser.isSet("version")
                              ? (QFileInfo(QCoreApplication::arguments().constFirst()).fileName() + ' ' +
                                 QCoreApplication::applicationVersion() + '\n').toLocal8Bit()
                              : parser.helpText().toLocal8Bit();
  std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
  return 0;
}

bool TCommandLine::Parse(const QStringList& arguments) {
  QCommandLineParser parser;
  Describe(parser);
  if (!parser.parse(arguments)) {
    FError = parser.errorText();
    return false;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    FError = tr("One exercise at a time: %1 files given.").arg(files.size());
    return false;
  }
  if (!files.isEmpty()) FExercise = QFileInfo(files.constFirst()).absoluteFilePath();
  FClass.Credentials = parser.value("class-credentials");
  FClass.Host = parser.value("class-host");
  FClass.Class = parser.value("class");
  FClass.Station = parser.value("station");
  FClass.CaFile = parser.value("class-ca");
  FClass.Trainee = parser.value("trainee");
  if (parser.isSet("class-port")) {
    bool ok = false;
    FClass.Port = parser.value("class-port").toInt(&ok);
    // "abc" fails through ok, while 0 and 65536 fail the range. Port stays 0 when the option is
    // absent, which Any() reads as not given.
    if (!ok || FClass.Port <= 0 || FClass.Port > 65535) {
      FError = tr("Not a port: %1").arg(parser.value("class-port"));
      return false;
    }
  }
  // Made absolute so that a later change of the working directory does not matter; empty ones stay
  // empty for Any().
  for (QString* path : {&FClass.Credentials, &FClass.CaFile})
    if (!path->isEmpty()) *path = QFileInfo(*path).absoluteFilePath();
  return true;
}

}  // namespace karvelin
