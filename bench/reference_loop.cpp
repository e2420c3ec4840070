// The yardstick for orvanta-convert's speed: a plain read-rotate-write loop
// over the standard job's lines, written by hand from the standard library
// alone. It reads "HH MM SS.ss<TAB>+DD MM SS.s" lines, rotates each position
// by one fixed precession matrix (B1950.0 to J2000.0, IAU 1976 angles after
// Lieske 1977) and writes "HH:MM:SS.ss<TAB>+DD:MM:SS.ss" lines. It keeps
// none of the converter's rules (messages, every layout, exact rounding
// ties), so its figures bound what the converter's work could cost.
// Usage: reference_loop INPUT > OUTPUT
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerArcsecond = kPi / (180.0 * 3600.0);
constexpr double kB1950JulianDate = 2433282.4235;
constexpr double kJ2000JulianDate = 2451545.0;
constexpr double kDaysPerJulianCentury = 36525.0;
// Read size and output flush threshold, one MiB.
constexpr std::size_t kBlockBytes = 1 << 20;

struct Matrix {
  double m[3][3];
};

Matrix PrecessionMatrix(double fromJulianDate, double toJulianDate) {
  // T counts Julian centuries from J2000.0 to the start date, t from the start to the target; for
  // B1950.0 to J2000.0, T ≈ -0.5 and t ≈ +0.5.
  const double T = (fromJulianDate - kJ2000JulianDate) / kDaysPerJulianCentury;
  const double t = (toJulianDate - fromJulianDate) / kDaysPerJulianCentury;
  const double rate = 2306.2181 + 1.39656 * T - 0.000139 * T * T;
  const double zeta =
      (rate * t + (0.30188 - 0.000344 * T) * t * t + 0.017998 * t * t * t) * kRadiansPerArcsecond;
  const double z =
      (rate * t + (1.09468 + 0.000066 * T) * t * t + 0.018203 * t * t * t) * kRadiansPerArcsecond;
  const double theta = ((2004.3109 - 0.8533 * T - 0.000217 * T * T) * t - (0.42665 + 0.000217 * T) * t * t -
                        0.041833 * t * t * t) *
                       kRadiansPerArcsecond;
  const double cz = std::cos(zeta), sz = std::sin(zeta), cZ = std::cos(z), sZ = std::sin(z);
  const double ct = std::cos(theta), st = std::sin(theta);
  // The three rotations multiplied out into one matrix.
  return {{{cz * ct * cZ - sz * sZ, -sz * ct * cZ - cz * sZ, -st * cZ},
           {cz * ct * sZ + sz * cZ, -sz * ct * sZ + cz * cZ, -st * sZ},
           {cz * st, -sz * st, ct}}};
}

// Digits with an optional fraction, from p; stops at the first other byte.
double ReadNumber(const char*& p, const char* end) {
  double value = 0;
  while (p < end && *p >= '0' && *p <= '9') value = value * 10 + (*p++ - '0');
  // No sign is read here; a field with no digits reads as 0 and leaves p in place.
  if (p < end && *p == '.') {
    ++p;
    double scale = 0.1;
    while (p < end && *p >= '0' && *p <= '9') {
      value += (*p++ - '0') * scale;
      scale *= 0.1;
    }
  }
  return value;
}

void SkipBlanks(const char*& p, const char* end) {
  while (p < end && (*p == ' ' || *p == '\t')) ++p;
}

// Three blank-separated fields as one sexagesimal value.
double ReadSexagesimal(const char*& p, const char* end) {
  const double whole = ReadNumber(p, end);
  SkipBlanks(p, end);
  const double minutes = ReadNumber(p, end);
  SkipBlanks(p, end);
  const double seconds = ReadNumber(p, end);
  // "12 30 36.0" gives 12 + 30/60 + 36/3600 = 12.51.
  return whole + minutes / 60.0 + seconds / 3600.0;
}

// Callers keep value below 100: hours under 24, degrees at most 90.
char* WriteTwoDigits(char* out, std::int64_t value) {
  out[0] = static_cast<char>('0' + value / 10);
  out[1] = static_cast<char>('0' + value % 10);
  return out + 2;
}

// A value in hundredths of a second of its unit as "UU:MM:SS.ss".
char* WriteHundredths(char* out, std::int64_t hundredths) {
  // 456789 gives 456789/360000 = 1, /6000 % 60 = 16, /100 % 60 = 7 and % 100 = 89, written
  // "01:16:07.89".
  out = WriteTwoDigits(out, hundredths / 360000);
  *out++ = ':';
  out = WriteTwoDigits(out, hundredths / 6000 % 60);
  *out++ = ':';
  out = WriteTwoDigits(out, hundredths / 100 % 60);
  *out++ = '.';
  return WriteTwoDigits(out, hundredths % 100);
}

// Returns the byte after the written newline; each line takes 25 bytes of out.
char* ConvertLine(const char* p, const char* end, const Matrix& matrix, char* out) {
  constexpr double kRadiansPerHour = kPi / 12.0;
  constexpr double kRadiansPerDegree = kPi / 180.0;
  const double raRadians = ReadSexagesimal(p, end) * kRadiansPerHour;
  SkipBlanks(p, end);
  // The sign is taken apart and applied to the whole value, so "-00 30 00" gives -0.5 degrees.
  const bool south = p < end && *p == '-';
  if (p < end && (*p == '-' || *p == '+')) ++p;
  const double decDegrees = ReadSexagesimal(p, end);
  const double decRadians = (south ? -decDegrees : decDegrees) * kRadiansPerDegree;

  const double cosDec = std::cos(decRadians);
  // Unit vector of the position: x toward RA 0, y toward RA 6 h, z toward the pole.
  const double v[3] = {cosDec * std::cos(raRadians), cosDec * std::sin(raRadians), std::sin(decRadians)};
  double r[3];
  for (int i = 0; i < 3; ++i) r[i] = matrix.m[i][0] * v[0] + matrix.m[i][1] * v[1] + matrix.m[i][2] * v[2];

  // atan2 gives -π to π, so -1 h becomes 23 h.
  double raHours = std::atan2(r[1], r[0]) / kRadiansPerHour;
  if (raHours < 0) raHours += 24.0;
  // Rounding can leave r[2] just past ±1, where asin would give NaN.
  const double decOut = std::asin(std::fmax(-1.0, std::fmin(1.0, r[2]))) / kRadiansPerDegree;

  constexpr std::int64_t kHundredthsPerDay = 24 * 360000;
  // Rounding may reach a full day: 23.9999999 h gives 8640000 hundredths, which the modulo turns
  // into 00:00:00.00.
  out = WriteHundredths(out, std::llround(raHours * 360000.0) % kHundredthsPerDay);
  *out++ = '\t';
  *out++ = decOut < 0 ? '-' : '+';
  out = WriteHundredths(out, std::llround(std::fabs(decOut) * 360000.0));
  *out++ = '\n';
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: reference_loop INPUT > OUTPUT\n", stderr);
    return 2;
  }
  std::FILE* input = std::fopen(argv[1], "rb");
  if (!input) {
    std::perror(argv[1]);
    return 1;
  }
  const Matrix matrix = PrecessionMatrix(kB1950JulianDate, kJ2000JulianDate);
  std::vector<char> block(kBlockBytes);
  // The 256 spare bytes hold the line that crosses the flush threshold.
  std::vector<char> output(kBlockBytes + 256);
  char* out = output.data();
  // Bytes of an unfinished line, carried to the front of block.
  std::size_t kept = 0;
  while (true) {
    const std::size_t got = std::fread(block.data() + kept, 1, block.size() - kept, input);
    const std::size_t filled = kept + got;
    const char* lineBegin = block.data();
    const char* blockEnd = block.data() + filled;
    while (true) {
      const char* newline = static_cast<const char*>(std::memchr(lineBegin, '\n', blockEnd - lineBegin));
      // No newline: with more input to come the partial line waits for the next read; at end of
      // input leftover bytes form a last line without a newline.
      if (!newline) {
        if (got > 0) break;
        if (lineBegin == blockEnd) break;
        newline = blockEnd;
      }
      out = ConvertLine(lineBegin, newline, matrix, out);
      if (out - output.data() >= static_cast<std::ptrdiff_t>(kBlockBytes)) {
        std::fwrite(output.data(), 1, out - output.data(), stdout);
        out = output.data();
      }
      lineBegin = newline == blockEnd ? blockEnd : newline + 1;
    }
    kept = blockEnd - lineBegin;
    // memmove, as source and destination may overlap.
    std::memmove(block.data(), lineBegin, kept);
    if (got == 0) break;
    // A line longer than block leaves no room to read; doubling keeps fread from returning 0,
    // which would be taken for end of input.
    if (kept == block.size()) block.resize(block.size() * 2);
  }
  std::fwrite(output.data(), 1, out - output.data(), stdout);
  std::fclose(input);
  // Status 1 when buffered output fails to reach standard output.
  return std::fflush(stdout) == 0 ? 0 : 1;
}
