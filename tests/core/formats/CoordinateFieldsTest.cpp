// The coordinate field writer keeps the last field as a count of last-digit
// units; the general writer of the tests' support rounds it as text. Both
// must write the same bytes for every value: random ones, ones at and near
// every rounding boundary and carry, and values no coordinate should be.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/formats/CoordinateFields.h"
#include "core/formats/FormatCatalogue.h"
#include "core/formats/NumberWriting.h"
#include "support/CoordinateFieldsReference.h"

namespace orvanta {
namespace {

// Under the sanitizers every write costs many times more; a tenth of the
// values still reaches every boundary kind.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kValuesPerKind = 150;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kValuesPerKind = 150;
#else
constexpr int kValuesPerKind = 1500;
#endif
#else
constexpr int kValuesPerKind = 1500;
#endif

struct LayoutCase {
  const CoordinateLayout* layout;
  double wrapAt;
  double largest;  // the range coordinates in this layout span
};

// One layout for each way the fields are split and wrapped: two and three
// fields, of hours (24), of degrees of arc (360) and of declination (none).
std::vector<LayoutCase> LayoutCases() {
  std::vector<LayoutCase> cases;
  const auto add = [&cases](std::span<const CoordinateLayout> layouts, bool arcDegrees, double wrapAt,
                            double largest) {
    for (const int fieldCount : {2, 3}) {
      for (const CoordinateLayout& layout : layouts) {
        if (layout.fieldCount == fieldCount && layout.arcDegrees == arcDegrees) {
          cases.push_back({&layout, wrapAt, largest});
          break;
        }
      }
    }
  };
  add(RALayouts(), false, 24.0, 24.0);
  add(RALayouts(), true, 360.0, 360.0);
  add(DecLayouts(), false, 0.0, 90.0);
  return cases;
}

class Values {
public:
  explicit Values(std::uint64_t seed) : random(seed) {}

  // Each value with its neighbours a few units in the last place away.
  void addNear(double value) {
    values.push_back(value);
    double below = value;
    double above = value;
    for (int step = 1; step <= 4; ++step) {
      below = std::nextafter(below, -std::numeric_limits<double>::infinity());
      above = std::nextafter(above, std::numeric_limits<double>::infinity());
      if (step == 1 || step == 4) {
        values.push_back(below);
        values.push_back(above);
      }
    }
  }

  // Random values, exact unit counts, rounding halves between them, and
  // the last unit before a carry into the minutes and into the first field.
  void fill(const CoordinateLayout& layout, int decimals, double largest) {
    const double unitsPerFirst =
        (layout.fieldCount == 2 ? 60.0 : 3600.0) * static_cast<double>(kPowersOfTen[decimals]);
    const double unitsPerMinute = 60.0 * static_cast<double>(kPowersOfTen[decimals]);
    std::uniform_real_distribution<double> anywhere(0.0, largest);
    std::uniform_int_distribution<int> whole(0, static_cast<int>(largest) - 1);
    std::uniform_int_distribution<int> minute(1, 59);
    std::uniform_real_distribution<double> unitWithin(0.0, unitsPerFirst - 1);
    for (int i = 0; i < kValuesPerKind; ++i) {
      values.push_back(anywhere(random));
      const double first = whole(random);
      const double units = std::floor(unitWithin(random));
      addNear(first + units / unitsPerFirst);
      addNear(first + (units + 0.5) / unitsPerFirst);
      addNear(first + (unitsPerFirst - 0.5) / unitsPerFirst);
      addNear(first + (minute(random) * unitsPerMinute - 0.5) / unitsPerFirst);
    }
  }

  std::vector<double> values;

private:
  std::mt19937_64 random;
};

// Values no coordinate should be, each of which the writers still write.
std::vector<double> OddValues() {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  std::vector<double> values = {0.0,
                                -0.0,
                                -0.25,
                                -1.5,
                                -59.999999,
                                std::numeric_limits<double>::quiet_NaN(),
                                kInfinity,
                                -kInfinity,
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::max(),
                                1e300,
                                0x1p32,
                                0x1p52,
                                0x1p63,
                                0x1p64,
                                4294967295.9999995,
                                23.999999999999996,
                                359.99999999999994,
                                89.99999999999999,
                                10.1,
                                0.1,
                                1.0 / 3.0,
                                2.0 / 3.0};
  const std::size_t plain = values.size();
  for (std::size_t i = 0; i < plain; ++i) {
    values.push_back(std::nextafter(values[i], kInfinity));
    values.push_back(std::nextafter(values[i], -kInfinity));
  }
  return values;
}

TEST(CoordinateFields, WriteWhatTheGeneralWriterWrites) {
  const std::vector<double> odd = OddValues();
  std::uint64_t seed = 1;
  for (const LayoutCase& c : LayoutCases()) {
    for (int decimals = -1; decimals <= kMaxWrittenDecimals + 1; ++decimals) {
      Values values(seed++);
      values.fill(*c.layout, std::clamp(decimals, 0, kMaxWrittenDecimals), c.largest);
      values.values.insert(values.values.end(), odd.begin(), odd.end());
      // A long separator and a plain one: the text's length plays no part.
      for (const std::string_view separator : {std::string_view("."), std::string_view("\xE2\x80\xA4,")}) {
        int failures = 0;
        for (const double value : values.values) {
          std::string written;
          AppendCoordinateFields(written, *c.layout, value, decimals, separator, c.wrapAt);
          TextBuffer expected;
          testing::AppendCoordinateFieldsReference(expected, *c.layout, value, decimals, separator, c.wrapAt);
          if (written != expected.View() && ++failures <= 5) {
            ADD_FAILURE() << c.layout->name << ", " << decimals << " decimals, value " << std::hexfloat
                          << value << std::defaultfloat << " (" << value << "): wrote \"" << written
                          << "\", the general writer \"" << expected.View() << "\"";
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace orvanta
