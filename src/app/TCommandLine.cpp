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
}

std::optional<int> TCommandLine::AnswerAtOnce(int argc, char* argv[]) {
  bool asked = false;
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
  return true;
}

}  // namespace karvelin
