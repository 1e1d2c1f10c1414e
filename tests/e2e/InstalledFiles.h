#pragma once
#include <sstream>
#include <string>
#include <vector>

// The sizes of the PNG icons that an install and the package put under
// share/icons/hicolor, beside the scalable one.
inline constexpr int iconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The lines of a text that are not empty, in order.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}
