#pragma once
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

// More figures than this would print too small to read on one page.
constexpr std::size_t HandoutFigureLimit = 12;

// Writes one A4 portrait page as PDF, whole or not at all: the theorem as
// the window's title states it, the figure for each count with its white
// margin cut, captioned with n and its left sum, and the table of those
// counts. Text is vector text; each figure pixel is a whole number of
// device dots, so that the figures print sharp. Needs the application.
void WriteHandout(const QString& path, const std::vector<std::int32_t>& counts);
