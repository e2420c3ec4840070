#pragma once

namespace orvanta::cli {

// Which of standard input, output and error were closed when the program
// started.
struct ClosedStandardDescriptors {
  bool input = false;
  bool output = false;
  bool error = false;
};

// Opens /dev/null on each of descriptors 0 to 2 that is closed, so that no
// file the program opens later takes their place (error messages would then
// land in the output file). Returns which were closed; false in `opened` when
// /dev/null could not be opened.
ClosedStandardDescriptors OpenClosedStandardDescriptors(bool& opened);

}  // namespace orvanta::cli
