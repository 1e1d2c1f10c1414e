/*
 * Builds Qt fonts from a face name, pixel height and style. Before building one, it registers the
 * face-name substitutes once per process.
 */
#include "vcl/graphics/FontMap.h"

#include <QFont>
#include <QString>

#include <algorithm>

void InstallFontSubstitutes()
{
    // The function-local static is initialised only once, so later calls register nothing again.
    static const bool installed = [] {
        const char* const faces[][2] = {
            {"ＭＳ Ｐゴシック", "IPAPGothic"},
            {"ＭＳ ゴシック", "IPAGothic"},
            {"ＭＳ Ｐ明朝", "IPAPMincho"},
            {"ＭＳ 明朝", "IPAMincho"},
            {"明朝", "IPAMincho"},
        };
        for (const auto& face : faces)
            QFont::insertSubstitution(QString::fromUtf8(face[0]), QString::fromUtf8(face[1]));
        return true;
    }();
    // Only there to mark the flag as used.
    static_cast<void>(installed);
}

QFont MakeQFont(const std::string& name, std::int32_t pixelHeight, TFontStyles style)
{
    InstallFontSubstitutes();
    // Each style member maps to one Qt flag.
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
