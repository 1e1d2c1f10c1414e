#pragma once
#include <QImage>

// The figure for a black-only printer: every pixel black or white, each of
// the figure's colours turned into black with a pattern of its own, so that
// its elements stay apart by line width, dash and hatch alone. Black and
// the hatched red (strips, rises) become black: the strips keep their
// hatching and the rises their triple width; the fuchsia tangents become
// long dashes and the grey runs sparse dots, unlike the dotted guides' three
// on and three off. The grey edges of the labels' letters go to the nearer
// of black and white.
QImage MonochromeFigure(const QImage& figure);
