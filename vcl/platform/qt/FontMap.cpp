/*
 * Maps the Windows face names in one table to substitute faces in Qt, reports the substitutes the
 * font database lacks, and builds the Qt fonts the platform draws with. InstallFontSubstitutes
 * registers the table's pairs once, MissingSubstituteFaces checks each substitute, and
 * MissingFacesMessage turns that list into one sentence. MakeQFont installs the substitutes before
 * each font it makes, so a name from the table resolves to its substitute.
 */
#include "vcl/platform/qt/FontMap.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

#include <algorithm>

namespace {

struct TSubstitute {
    const char* Face;
    const char* Substitute;
    const char* Package;
};

// Rows may share a substitute and a package; the functions below list each only once.
constexpr TSubstitute substitutes[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic", "fonts-ipafont-gothic"},
    {"ＭＳ ゴシック", "IPAGothic", "fonts-ipafont-gothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho", "fonts-ipafont-mincho"},
    {"ＭＳ 明朝", "IPAMincho", "fonts-ipafont-mincho"},
    {"明朝", "IPAMincho", "fonts-ipafont-mincho"},
};

// "a, b and c"
template <typename T, typename Part>
std::string Enumeration(const std::vector<T>& items, Part part)
{
    // For example, {"a","b","c"} gives "a, b and c", two items give "a and b", one gives "a" and
    // none gives an empty string.
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " and " : ", ";
        text += part(items[i]);
    }
    return text;
}

} // namespace

void InstallFontSubstitutes()
{
    // The static initialiser runs the loop on the first call only, so later calls add nothing.
    static const bool installed = [] {
        for (const TSubstitute& s : substitutes)
            QFont::insertSubstitution(QString::fromUtf8(s.Face), QString::fromUtf8(s.Substitute));
        return true;
    }();
    static_cast<void>(installed);
}

std::vector<TMissingFace> MissingSubstituteFaces()
{
    std::vector<TMissingFace> missing;
    for (const TSubstitute& s : substitutes) {
        // A substitute already listed is skipped, so a face named by two rows appears once, in
        // first-seen order.
        const bool listed = std::any_of(missing.begin(), missing.end(), [&](const TMissingFace& m) { return m.Face == s.Substitute; });
        if (!listed && !QFontDatabase::hasFamily(QString::fromUtf8(s.Substitute)))
            missing.push_back({s.Substitute, s.Package});
    }
    return missing;
}

std::string MissingFacesMessage(const std::vector<TMissingFace>& missing)
{
    // Packages are deduplicated the same way, keeping the order in which they are first seen.
    std::vector<std::string> packages;
    for (const TMissingFace& m : missing)
        if (std::find(packages.begin(), packages.end(), m.Package) == packages.end())
            packages.push_back(m.Package);
    const auto same = [](const std::string& s) { return s; };
    std::string command = "sudo apt install";
    for (const std::string& p : packages)
        command += " " + p;
    // Singular or plural follows the counts: one face gives "font X is", and two give "fonts X and
    // Y are".
    return "The Japanese font" + std::string(missing.size() > 1 ? "s " : " ") +
        Enumeration(missing, [](const TMissingFace& m) { return m.Face; }) + (missing.size() > 1 ? " are" : " is") +
        " not installed, so the captions may show as boxes. Install the Debian package" + (packages.size() > 1 ? "s " : " ") +
        Enumeration(packages, same) + " (" + command + ") and start the program again.";
}

QFont MakeQFont(const std::string& name, std::int32_t pixelHeight, TFontStyles style)
{
    InstallFontSubstitutes();
    QFont font(QString::fromStdString(name));
    // Qt refuses sizes below one pixel.
    font.setPixelSize(std::max(pixelHeight, 1));
    font.setBold(style.Contains(fsBold));
    font.setItalic(style.Contains(fsItalic));
    font.setUnderline(style.Contains(fsUnderline));
    font.setStrikeOut(style.Contains(fsStrikeOut));
    // Whole-pixel advances, as the platform's text measures.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}
