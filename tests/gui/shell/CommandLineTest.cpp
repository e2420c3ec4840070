/*
 * Tests the command line two ways. CommandLine::Parse turns an argument list into a request (open,
 * help, version or mistake), the file names and a mistake message. The built program at
 * ORVANTA_APP is run as a child process with a chosen environment, and its exit status, output and
 * the files it writes under XDG_CONFIG_HOME are checked. A last test compares the manual page's
 * option list with the options HelpText prints.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <csignal>

#include "core/settings/Preferences.h"
#include "gui/QtText.h"
#include "gui/shell/CommandLine.h"
#include "support/TempFolder.h"

namespace orvanta {
namespace {

TEST(CommandLineTest, ReadsTheRequestAndTheFiles) {
  using Request = CommandLine::Request;
  struct Case {
    const char* label;
    QStringList arguments;
    Request request;
    QStringList files;
  };
  // Help and version win over files given with them, and an unknown option becomes a mistake.
  // After -- every argument is a file, even one that looks like an option. The first argument is
  // the program name and is never a file.
  const Case cases[] = {
      {"nothing", {"orvanta"}, Request::Open, {}},
      {"a file", {"orvanta", "list.txt"}, Request::Open, {"list.txt"}},
      {"two files", {"orvanta", "a.csv", "b.tsv"}, Request::Open, {"a.csv", "b.tsv"}},
      {"--help", {"orvanta", "--help"}, Request::Help, {}},
      {"-h", {"orvanta", "-h"}, Request::Help, {}},
      {"--version", {"orvanta", "--version"}, Request::Version, {}},
      {"-v", {"orvanta", "-v"}, Request::Version, {}},
      {"help wins over a file", {"orvanta", "list.txt", "--help"}, Request::Help, {"list.txt"}},
      {"unknown option", {"orvanta", "--frobnicate"}, Request::Mistake, {}},
      {"a file after --", {"orvanta", "--", "--help"}, Request::Open, {"--help"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const CommandLine line = CommandLine::Parse(c.arguments);
    EXPECT_EQ(line.request, c.request);
    // Files are compared only when the line was understood; these cases say nothing about files
    // for a mistake.
    if (c.request != Request::Mistake) {
      EXPECT_EQ(line.files, c.files);
    }
  }
  // The message names the option without its leading dashes.
  EXPECT_EQ(CommandLine::Parse({"orvanta", "--frobnicate"}).mistake, "Unknown option 'frobnicate'.");
}

// The built program, as a user runs it.
class ProgramTest : public ::testing::Test {
protected:
  struct Run {
    int status;
    QString out;
    QString err;
  };
  // Starts the program, waits up to 10 seconds, and returns its exit code with both streams
  // decoded from the local 8-bit encoding.
  Run run(const QStringList& arguments, QProcessEnvironment environment) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORVANTA_APP), arguments);
    EXPECT_TRUE(program.waitForFinished(10000));
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
  }
  // No display at all: --help and --version must not need one.
  static QProcessEnvironment withoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing these three variables leaves Qt with no display and no platform override.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    return environment;
  }
  // A separate settings folder for each test, so runs never touch the user's own settings.
  testing::TempFolder folder;
};

TEST_F(ProgramTest, HelpAndVersionAnswerWithoutAWindow) {
  for (const char* option : {"--version", "-v"}) {
    SCOPED_TRACE(option);
    const Run version = run({option}, withoutDisplay());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "orvanta 2.0\n");
    EXPECT_EQ(version.err, "");
  }
  // Behind an option of Qt's own, too.
  const Run behindQt = run({"-platform", "offscreen", "--version"}, withoutDisplay());
  EXPECT_EQ(behindQt.status, 0);
  EXPECT_EQ(behindQt.out, "orvanta 2.0\n");
  const Run help = run({"--help"}, withoutDisplay());
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.startsWith("Usage: orvanta [FILE...]\n"));
  EXPECT_TRUE(help.out.contains("--version"));
}

TEST_F(ProgramTest, AnUnknownOptionIsRefused) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("XDG_CONFIG_HOME", ToQString(folder.path().string()));
  // An unknown option ends with status 2 and a message on stderr, and no settings folder is
  // created.
  const Run refused = run({"--frobnicate"}, environment);
  EXPECT_EQ(refused.status, 2);
  EXPECT_TRUE(refused.err.contains("orvanta: Unknown option 'frobnicate'."));
  EXPECT_FALSE(std::filesystem::exists(folder / "Orvanta"));
}

// `orvanta FILE` adds the file's rows after the saved list; ending the
// program as a logout does saves them with it.
TEST_F(ProgramTest, AFileOnTheCommandLineIsImported) {
  const auto list = folder / "in.txt";
  // Two tab-separated coordinate rows. In a fresh folder the saved count becomes 2, and the second
  // row is stored as 01 02.0.
  testing::WriteFile(list, "12 30\t+45 00\n01 02\t-03 04\n");
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("XDG_CONFIG_HOME", ToQString(folder.path().string()));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(ORVANTA_APP), {ToQString(list.string())});
  ASSERT_TRUE(program.waitForStarted());
  QTest::qWait(1500);  // the saved list comes back after 500 ms, then the file
  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  ASSERT_TRUE(program.waitForFinished(10000));
  // SIGTERM ends the program with exit code 0, and the imported rows are found in Preferences.xml
  // afterwards.
  EXPECT_EQ(program.exitCode(), 0);
  const std::string settings = testing::ReadFile(folder / "Orvanta" / "Preferences.xml");
  // Matching the key together with the newline and tab ties the count to its own entry in the
  // saved file.
  EXPECT_NE(settings.find("<key>nContents</key>\n\t<integer>2</integer>"), std::string::npos) << settings;
  EXPECT_NE(settings.find("<string>01 02.0</string>"), std::string::npos);
}

// The manual page's OPTIONS are those of --help: "-h, --help" there is
// `.BR \-h ", " \-\-help` after a ".TP" here.
TEST(CommandLineTest, TheManualPageHasTheOptionsOfHelp) {
  QStringList help;
  // Keeps help lines that start with two spaces and a dash, and takes the part of each before its
  // first double space, so "  -h, --help  text" gives "-h, --help".
  for (const QString& line : CommandLine::HelpText().split(QLatin1Char('\n')))
    if (line.startsWith(QStringLiteral("  -"))) help << line.trimmed().section(QStringLiteral("  "), 0, 0);
  const QStringList page =
      ToQString(testing::ReadFile(std::string(ORVANTA_SOURCE_DIR) + "/docs/man/orvanta.1.in"))
          .split(QLatin1Char('\n'));
  QStringList manual;
  // For each .TP followed by a .BR line with an escaped dash, drops ".BR ", then backslashes and
  // quotes, then joins " ,". For example, .BR \-h ", " \-\-help becomes "-h ,  --help", then "-h,
  // --help", and simplified gives "-h, --help".
  for (qsizetype i = 0; i + 1 < page.size(); ++i)
    if (page[i] == QStringLiteral(".TP") && page[i + 1].startsWith(QStringLiteral(".BR \\-")))
      manual << page[i + 1]
                    .mid(4)
                    .remove(QLatin1Char('\\'))
                    .remove(QLatin1Char('"'))
                    .replace(QStringLiteral(" ,"), QStringLiteral(","))
                    .simplified();
  // Both comparisons are order-sensitive, and help must list exactly these two options.
  EXPECT_EQ(manual, help);
  EXPECT_EQ(help, (QStringList{QStringLiteral("-h, --help"), QStringLiteral("-v, --version")}));
}

}  // namespace
}  // namespace orvanta
