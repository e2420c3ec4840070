/*
 * Reads the window program's arguments into a request, the list files and any parse error, and
 * supplies the fixed texts printed for --help and --version.
 */
#include "gui/shell/CommandLine.h"

#include <QCommandLineParser>

#include "gui/QtText.h"
#include "Version.h"

namespace orvanta {

CommandLine CommandLine::Parse(const QStringList& arguments) {
  QCommandLineParser parser;
  // The options carry no descriptions because HelpText writes the whole help itself.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
  parser.addOption(help);
  parser.addOption(version);
  parser.addPositionalArgument(QStringLiteral("FILE"), {});
  CommandLine line;
  // An unknown option or other parse failure gives Mistake with Qt's own message. When both -h and
  // -v are given, Help wins over Version.
  if (!parser.parse(arguments)) {
    line.request = Request::Mistake;
    line.mistake = parser.errorText();
  } else if (parser.isSet(help)) {
    line.request = Request::Help;
  } else if (parser.isSet(version)) {
    line.request = Request::Version;
  }
  // Positional files are kept whatever the request turns out to be.
  line.files = parser.positionalArguments();
  return line;
}

QString CommandLine::HelpText() {
  return QStringLiteral(
      "Usage: orvanta [FILE...]\n"
      "Opens the Orvanta window, which converts equatorial coordinates between epochs.\n"
      "Each FILE is imported into the result list as File > Import... does, in the\n"
      "import layout chosen in the window. The window keeps its workspace in\n"
      "Orvanta/Preferences.xml of the user's configuration folder.\n"
      "\n"
      "Options:\n"
      "  -h, --help     print this help and exit\n"
      "  -v, --version  print the version and exit\n"
      "\n"
      "For conversions without a window, use orvanta-convert.\n");
}

QString CommandLine::VersionText() { return QStringLiteral("orvanta %1\n").arg(ToQString(kVersion)); }

}  // namespace orvanta
