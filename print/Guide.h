#pragma once
#include <QString>

// The teacher's guide: its text, in Markdown, laid out on A4 pages with
// their numbers and written as PDF, whole or not at all. An image named
// teisekibun-<n>.png in the text is the figure for n strips, trimmed, each
// pixel ten 1200-dpi dots; a paragraph {{table}} becomes the table of the
// left sums for the window's cycle, under Japanese headings. Needs the
// application.
void WriteGuide(const QString& path, const QString& sourcePath);
