#pragma once
#include <QString>

// The pupils' worksheet, two A4 pages written whole or not at all: fields
// for the class, number and name; the function, a, b and Δx stated; the
// figures for 1 and 7 strips printed large enough to measure on, each
// figure pixel ten 1200-dpi dots so that its labels print at 9.6 points;
// and questions with boxes to write in. Monochrome draws the figures for a
// black-only printer. Needs the application.
void WriteWorksheet(const QString& path, bool monochrome);

// The same pages with every box filled in, the teacher's answers: the
// exact numbers, in lowest terms and stacked as a textbook sets fractions,
// with the decimal beside the differences that the questions compare.
// Needs the application.
void WriteAnswers(const QString& path, bool monochrome);
