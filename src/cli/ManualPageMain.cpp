// Writes orvanta-convert's manual page from its template, with the options
// and exit statuses of --help filled in: the build's one source for both.
// Usage: orvanta-convert-manual TEMPLATE OUTPUT DATE
#include <cstdio>
#include <fstream>
#include <sstream>

#include "cli/ManualPage.h"
#include "Version.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: orvanta-convert-manual TEMPLATE OUTPUT DATE\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream pageTemplate;
  pageTemplate << in.rdbuf();
  if (!in) {
    std::fprintf(stderr, "orvanta-convert-manual: cannot read %s\n", argv[1]);
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << orvanta::cli::FillManualPage(pageTemplate.str(), orvanta::kVersion, argv[3]);
  out.close();
  if (!out) {
    std::fprintf(stderr, "orvanta-convert-manual: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
