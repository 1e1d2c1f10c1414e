#include "app/FigureDescription.h"

#include "app/StripSums.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace {

// Six significant digits in fixed notation, as the reading table rounds,
// without the trailing zeros, which a screen reader would read out; the
// point is a point whatever the locale says.
std::string Reading(double value)
{
    if (value == 0)
        return "0";
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(5 - magnitude, 0, 20), value);
    std::string text = buffer;
    std::replace_if(text.begin(), text.end(), [](char c) { return c != '-' && (c < '0' || c > '9'); }, '.');
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

// In the textbook's terms, as the worksheet puts them.
std::string DescriptionOf(std::int32_t n)
{
    const TStripSums sums(n);
    std::string text = "短冊 " + std::to_string(n) + " 本";
    if (const auto w = sums.Width())
        text += "（Δx ＝ " + Reading(*w) + "）";
    return text + "：面積の和 Σ f(xₖ)Δx ＝ " + Reading(sums.LeftSum()) + "、F(b) − F(a) ＝ " + Reading(TStripSums::Exact()) + "、差 ＝ " +
        Reading(sums.Difference());
}

} // namespace

// Every redraw describes its figure, mostly with the count of the last, and
// the sums take longer than the drawing where extended precision is
// software: each count is described once.
std::string FigureDescription(std::int32_t n)
{
    static std::unordered_map<std::int32_t, std::string> described;
    const auto known = described.find(n);
    if (known != described.end())
        return known->second;
    // The window only ever counts through a few strip counts.
    if (described.size() >= 64)
        described.clear();
    return described.emplace(n, DescriptionOf(n)).first->second;
}
