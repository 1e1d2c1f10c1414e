/*
 * Tests the lookup of missing substitute fonts and the one-line message built from its result.
 * Each entry pairs a face with the package that supplies it. The message lists every face and
 * names each package only once.
 */
#include "vcl/platform/qt/FontMap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The suite runs with the IPA fonts installed, so that none is missing;
// the start without them is tried end to end.
TEST(MissingFaces, NoneWhereTheIpaFontsAreInstalled)
{
    EXPECT_TRUE(MissingSubstituteFaces().empty());
}

TEST(MissingFaces, MessageNamesEachFaceAndEachPackageOnce)
{
    const std::string one = MissingFacesMessage({{"IPAMincho", "fonts-ipafont-mincho"}});
    EXPECT_EQ(one,
        "The Japanese font IPAMincho is not installed, so the captions may show as boxes. Install the Debian package "
        "fonts-ipafont-mincho (sudo apt install fonts-ipafont-mincho) and start the program again.");

    // Two faces here share one package, so the package list and the install command must each name
    // it only once.
    const std::string three = MissingFacesMessage(
        {{"IPAPGothic", "fonts-ipafont-gothic"}, {"IPAGothic", "fonts-ipafont-gothic"}, {"IPAMincho", "fonts-ipafont-mincho"}});
    EXPECT_NE(three.find("fonts IPAPGothic, IPAGothic and IPAMincho are not installed"), std::string::npos) << three;
    EXPECT_NE(three.find("packages fonts-ipafont-gothic and fonts-ipafont-mincho (sudo apt install fonts-ipafont-gothic fonts-ipafont-mincho)"),
        std::string::npos)
        << three;
    // Every byte of the message must be below 0x80.
    EXPECT_TRUE(std::all_of(three.begin(), three.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) << "not plain ASCII";
}

} // namespace
