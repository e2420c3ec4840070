// RAMask and DecMask for every layout, in the period and the localised form.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "FormatTestSupport.h"
#include "core/formats/RADecFormat.h"

namespace orvanta {
namespace {

using test::MakeFormat;

// A layout together with the mask expected in the localised form and in the period form. An empty
// mask stands for a layout that gets none: a single field, an unknown name, or a layout of the
// other axis.
struct MaskCase {
  const char* label;
  const char* layout;
  const char* localisedMask;
  const char* periodMask;
};

// Prints the case label in failure output instead of the raw struct.
void PrintTo(const MaskCase& c, std::ostream* out) { *out << c.label; }

class RAMasks : public testing::TestWithParam<MaskCase> {};

TEST_P(RAMasks, FollowLayoutAndLocalised) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(MakeFormat(c.layout, "+DD", 0, 0, true).RAMask(), c.localisedMask);
  EXPECT_EQ(MakeFormat(c.layout, "+DD", 0, 0, false).RAMask(), c.periodMask);
  // The decimals never change a mask.
  EXPECT_EQ(MakeFormat(c.layout, "+DD", 7, 3, false).RAMask(), c.periodMask);
}

// The count of # matches the digit letters before the fraction: HHMM gives four and DDDMMSS seven.
// Separators appear escaped with a backslash. The trailing 9s number five for blank and colon
// layouts and six for compact, letter and mark layouts, so HH:MM ends in .99999 and HHMM in
// .999999.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, RAMasks,
    testing::Values(
        MaskCase{"HH", "HH", "", ""}, MaskCase{"HH_MM", "HH MM", R"(##\ ##.99999)", R"(##\ ##\.99999)"},
        MaskCase{"HH_MM_SS", "HH MM SS", R"(##\ ##\ ##.99999)", R"(##\ ##\ ##\.99999)"},
        MaskCase{"HHMM", "HHMM", "####.999999", R"(####\.999999)"},
        MaskCase{"HHMMSS", "HHMMSS", "######.999999", R"(######\.999999)"},
        MaskCase{"HH_colon_MM", "HH:MM", R"(##\:##.99999)", R"(##\:##\.99999)"},
        MaskCase{"HH_colon_MM_colon_SS", "HH:MM:SS", R"(##\:##\:##.99999)", R"(##\:##\:##\.99999)"},
        MaskCase{"HHhMMm", "HHhMMm", R"(##\h##.999999)", R"(##\h##\.999999)"},
        MaskCase{"HHhMMmSSs", "HHhMMmSSs", R"(##\h##\m##.999999)", R"(##\h##\m##\.999999)"},
        MaskCase{"DDD", "DDD", "", ""}, MaskCase{"DDD_MM", "DDD MM", R"(###\ ##.99999)", R"(###\ ##\.99999)"},
        MaskCase{"DDD_MM_SS", "DDD MM SS", R"(###\ ##\ ##.99999)", R"(###\ ##\ ##\.99999)"},
        MaskCase{"DDDMM", "DDDMM", "#####.999999", R"(#####\.999999)"},
        MaskCase{"DDDMMSS", "DDDMMSS", "#######.999999", R"(#######\.999999)"},
        MaskCase{"DDD_colon_MM", "DDD:MM", R"(###\:##.99999)", R"(###\:##\.99999)"},
        MaskCase{"DDD_colon_MM_colon_SS", "DDD:MM:SS", R"(###\:##\:##.99999)", R"(###\:##\:##\.99999)"},
        MaskCase{"DDD_deg_MM", "DDD°MM'", R"(###\°##.999999)", R"(###\°##\.999999)"},
        MaskCase{"DDD_deg_MM_SS", "DDD°MM'SS\"", R"(###\°##\'##.999999)", R"(###\°##\'##\.999999)"},
        MaskCase{"unknown", "XX", "", ""}, MaskCase{"dec_layout_is_not_ra", "+DD MM", "", ""},
        MaskCase{"name_ignores_case", "hh:mm", R"(##\:##.99999)", R"(##\:##\.99999)"}),
    [](const testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.label); });

// Runs the same checks for declination. Here the decimals are 3 and 7, the reverse of the RA test,
// so each count is varied on both axes.
class DecMasks : public testing::TestWithParam<MaskCase> {};

TEST_P(DecMasks, FollowLayoutAndLocalised) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(MakeFormat("HH", c.layout, 0, 0, true).DecMask(), c.localisedMask);
  EXPECT_EQ(MakeFormat("HH", c.layout, 0, 0, false).DecMask(), c.periodMask);
  EXPECT_EQ(MakeFormat("HH", c.layout, 3, 7, false).DecMask(), c.periodMask);
}

// The leading + of a signed layout shows up as & at the start of the mask, ahead of the degree
// digits. DD and +DD get no mask, like the single-field RA layouts.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, DecMasks,
    testing::Values(
        MaskCase{"DD", "DD", "", ""}, MaskCase{"sign_DD", "+DD", "", ""},
        MaskCase{"sign_DD_MM", "+DD MM", R"(&##\ ##.99999)", R"(&##\ ##\.99999)"},
        MaskCase{"sign_DD_MM_SS", "+DD MM SS", R"(&##\ ##\ ##.99999)", R"(&##\ ##\ ##\.99999)"},
        MaskCase{"sign_DDMM", "+DDMM", "&####.999999", R"(&####\.999999)"},
        MaskCase{"sign_DDMMSS", "+DDMMSS", "&######.999999", R"(&######\.999999)"},
        MaskCase{"sign_DD_colon_MM", "+DD:MM", R"(&##\:##.99999)", R"(&##\:##\.99999)"},
        MaskCase{"sign_DD_colon_MM_colon_SS", "+DD:MM:SS", R"(&##\:##\:##.99999)", R"(&##\:##\:##\.99999)"},
        MaskCase{"sign_DD_deg_MM", "+DD°MM'", R"(&##\°##.999999)", R"(&##\°##\.999999)"},
        MaskCase{"sign_DD_deg_MM_SS", "+DD°MM'SS\"", R"(&##\°##\'##.999999)", R"(&##\°##\'##\.999999)"},
        MaskCase{"unknown", "", "", ""}, MaskCase{"ra_layout_is_not_dec", "HH MM", "", ""}),
    [](const testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orvanta
