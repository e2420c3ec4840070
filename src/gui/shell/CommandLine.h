#pragma once

#include <QString>
#include <QStringList>

namespace orvanta {

// What `orvanta` was asked on its command line: to open the window,
// importing the list files named (in the window's import layout), or only
// to answer --help or --version.
struct CommandLine {
  enum class Request { Open, Help, Version, Mistake };
  Request request = Request::Open;
  QStringList files;
  QString mistake;  // why the arguments could not be read

  // arguments: the program's name first, as QCoreApplication::arguments().
  static CommandLine Parse(const QStringList& arguments);
  static QString HelpText();
  static QString VersionText();
};

}  // namespace orvanta
