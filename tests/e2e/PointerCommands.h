#pragma once
#include <QPoint>

#include <string>
#include <vector>

// xdotool's arguments for moving the pointer to a point of the screen, and
// for moving there and clicking the left button.
inline std::vector<std::string> MoveTo(QPoint p)
{
    return {"mousemove", "--sync", std::to_string(p.x()), std::to_string(p.y())};
}

// No --sync: it would wait for ever when the pointer is there already. The
// server takes the move and the click in order anyway.
inline std::vector<std::string> ClickAt(QPoint p)
{
    return {"mousemove", std::to_string(p.x()), std::to_string(p.y()), "click", "1"};
}
