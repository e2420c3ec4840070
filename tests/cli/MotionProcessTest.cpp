// Stars with motion columns and the Apparent frame through orvanta-convert
// as a whole process; the expected places come from ERFA called directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <erfa.h>
#include <erfam.h>
#include <string>
#include <vector>

#include "cli/ConvertProcess.h"

namespace orvanta::cli {
namespace {

// Eight decimals of a degree: 0.036 mas, so 0.05 mas is as near as the text shows.
const std::string kDegrees = "DDD|+DD|N|8|8";
constexpr double kToleranceMas = 0.05;
constexpr double kMasPerRadian = ERFA_DR2AS * 1000;

struct Place {
  double raRadians;
  double decRadians;
};

// "ra<TAB>dec" in degrees, as --output-only writes them in kDegrees.
Place ReadPlace(const std::string& line) {
  const std::size_t tab = line.find('\t');
  return {std::stod(line.substr(0, tab)) * ERFA_DD2R, std::stod(line.substr(tab + 1)) * ERFA_DD2R};
}

double SeparationMas(const Place& a, double ra, double dec) {
  return eraSeps(a.raRadians, a.decRadians, ra, dec) * kMasPerRadian;
}

std::vector<std::string> MotionRun(std::vector<std::string> options) {
  std::vector<std::string> arguments{"--in-format",
                                     kDegrees,
                                     "--out-format",
                                     kDegrees,
                                     "--output-only",
                                     "--pm-ra-column",
                                     "3",
                                     "--pm-dec-column",
                                     "4",
                                     "--parallax-column",
                                     "5",
                                     "--rv-column",
                                     "6"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  return arguments;
}

// Barnard's star: fast and near.
const double kRa = 269.452;
const double kDec = 4.6934;
const double kPmRaCosDec = -801.551;
const double kPmDec = 10362.394;
const double kParallax = 546.976;
const double kRv = -110.353;
const std::string kStar = "269.452\t4.6934\t-801.551\t10362.394\t546.976\t-110.353\n";

struct ErfaStar {
  double ra, dec, pmRa, pmDec, parallax, rv;
};

ErfaStar Star() {
  const double dec = kDec * ERFA_DD2R;
  return {kRa * ERFA_DD2R,  dec, kPmRaCosDec / kMasPerRadian / std::cos(dec), kPmDec / kMasPerRadian,
          kParallax / 1000, kRv};
}

ErfaStar Pmsafe(const ErfaStar& s, double from, double to) {
  ErfaStar out{};
  eraPmsafe(s.ra, s.dec, s.pmRa, s.pmDec, s.parallax, s.rv, from, 0, to, 0, &out.ra, &out.dec, &out.pmRa,
            &out.pmDec, &out.parallax, &out.rv);
  return out;
}

TEST(MotionProcess, StarsMoveAsErfaMovesThem) {
  const double j2016 = 2457389.0;
  const double j2040 = 2466155.0;
  const double apparentDate = 2460676.5;
  const ErfaStar at2040 = Pmsafe(Star(), ERFA_DJ00, j2040);
  ErfaStar fk5{};
  const ErfaStar at2000 = Pmsafe(Star(), j2016, ERFA_DJ00);
  eraH2fk5(at2000.ra, at2000.dec, at2000.pmRa, at2000.pmDec, at2000.parallax, at2000.rv, &fk5.ra, &fk5.dec,
           &fk5.pmRa, &fk5.pmDec, &fk5.parallax, &fk5.rv);
  eraASTROM astrom;
  double eo = 0;
  eraApci13(apparentDate, 0, &astrom, &eo);
  ErfaStar apparent = Star();
  eraAtciq(apparent.ra, apparent.dec, apparent.pmRa, apparent.pmDec, apparent.parallax, apparent.rv, &astrom,
           &apparent.ra, &apparent.dec);
  apparent.ra = eraAnp(apparent.ra - eo);
  const struct {
    std::vector<std::string> options;
    ErfaStar expected;
  } cases[] = {
      {{"--exact-epochs", "--at", "J2040.0"}, at2040},
      {{"--from-frame", "ICRS", "--observed", "J2016.0", "--to-frame", "FK5", "--to", "J2000.0"}, fk5},
      {{"--from-frame", "ICRS", "--to-frame", "APPARENT", "--to", "JD2460676.5"}, apparent},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options[1]);
    const ProcessResult result = RunConvert(MotionRun(c.options), kStar);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_LT(SeparationMas(ReadPlace(result.out), c.expected.ra, c.expected.dec), kToleranceMas);
  }
}

// A line without motion (empty fields, or none at all) comes out as it
// would without motion columns; a field that is not a number is reported
// with its line, and the lines around it still convert.
TEST(MotionProcess, LinesWithoutMotionAndUnreadableMotion) {
  const std::string still = "10.5\t-20.25\t\t\t\t\n10.5\t-20.25\n";
  const std::vector<std::string> frames{"--from-frame", "ICRS", "--to-frame", "FK5", "--at", "J2040.0"};
  const ProcessResult plain = RunConvert({"--in-format", kDegrees, "--out-format", kDegrees, "--output-only",
                                          "--from-frame", "ICRS", "--to-frame", "FK5"},
                                         still);
  const ProcessResult moving = RunConvert(MotionRun(frames), still);
  ASSERT_EQ(moving.status, 0) << moving.err;
  EXPECT_EQ(moving.out, plain.out);
  EXPECT_NE(moving.err.find("stars with motion move from JD 2451545.0 to JD 2466155.0"), std::string::npos)
      << moving.err;

  const ProcessResult unreadable =
      RunConvert(MotionRun(frames), kStar + "10.5\t-20.25\t1.5\tfast\t\t\n" + kStar);
  EXPECT_EQ(unreadable.status, 1);
  EXPECT_NE(unreadable.err.find("line 2"), std::string::npos) << unreadable.err;
  EXPECT_NE(unreadable.err.find("proper motion in Dec: \"fast\" is not a number"), std::string::npos)
      << unreadable.err;
  EXPECT_EQ(std::count(unreadable.out.begin(), unreadable.out.end(), '\n'), 2);
}

// Motion columns found by their usual headings; --keep writes the motions
// converted, with at least three decimals, and leaves the other fields.
TEST(MotionProcess, HeadingsFindTheMotionsAndKeepWritesThemConverted) {
  const std::string catalogue =
      "name,ra,dec,pmra,pmdec,parallax,radial_velocity\n"
      "Barnard,269.452,4.6934,-801.551,10362.394,546.976,-110.353\n";
  const ProcessResult result =
      RunConvert({"--layout", "comma", "--heading", "--keep", "--in-format", kDegrees, "--out-format",
                  kDegrees, "--from-frame", "ICRS", "--to-frame", "GALACTIC"},
                 catalogue);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.err.find("\"pmra\", \"pmdec\", \"parallax\", \"radial_velocity\""), std::string::npos)
      << result.err;
  const std::string line = result.out.substr(result.out.find('\n') + 1);
  std::vector<std::string> fields;
  for (std::size_t start = 0, end; start < line.size(); start = end + 1) {
    end = line.find_first_of(",\n", start);
    fields.push_back(line.substr(start, end - start));
  }
  ASSERT_EQ(fields.size(), 7u) << line;
  EXPECT_EQ(fields[0], "Barnard");
  // A rotation keeps the motion's size; parallax and radial velocity stay.
  EXPECT_NEAR(std::hypot(std::stod(fields[3]), std::stod(fields[4])), std::hypot(kPmRaCosDec, kPmDec), 0.002);
  EXPECT_NE(fields[3], "-801.551");
  EXPECT_EQ(fields[5], "546.976");
  EXPECT_EQ(fields[6], "-110.353");
}

}  // namespace
}  // namespace orvanta::cli
