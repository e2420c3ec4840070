#include "cli/StandardDescriptors.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace orvanta::cli {
namespace {

// True when the descriptor was closed and now is /dev/null; the lower ones
// are open already, so open() hands out exactly this number.
bool ReopenIfClosed(int descriptor, int flags, bool& opened) {
  if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) return false;
  const int reopened = ::open("/dev/null", flags);
  if (reopened != descriptor) {
    if (reopened >= 0) ::close(reopened);
    opened = false;
  }
  return true;
}

}  // namespace

ClosedStandardDescriptors OpenClosedStandardDescriptors(bool& opened) {
  opened = true;
  ClosedStandardDescriptors closed;
  closed.input = ReopenIfClosed(STDIN_FILENO, O_RDONLY, opened);
  closed.output = ReopenIfClosed(STDOUT_FILENO, O_WRONLY, opened);
  closed.error = ReopenIfClosed(STDERR_FILENO, O_WRONLY, opened);
  return closed;
}

}  // namespace orvanta::cli
