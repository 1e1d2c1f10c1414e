#pragma once
#include <QPoint>
#include <QRect>

#include <string>
#include <vector>

class TScreenShot;

// Where the parts of the main window must lie on the screen, worked out
// from the client area the window manager gave the window and from the
// form's layout: the 134-pixel panel on the right, the 41-pixel title
// across the top of the drawing panel, 1-pixel raised bevels, the buttons
// at their places in the right panel.
class TWindowOnScreen {
public:
    explicit TWindowOnScreen(const QRect& client);

    const QRect& Client() const { return client_; }
    QRect DrawingPanel() const;
    QRect Title() const;
    // The image: the drawing panel inside its bevel, below the title.
    QRect Image() const;
    QPoint ImageCentre() const;
    QRect MainPanel() const;
    QRect ButtonBegin() const;
    QRect ButtonClose() const;

    // Every place where the screen shows something else than the layout.
    std::vector<std::string> Mismatches(const TScreenShot& shot) const;

private:
    void CheckBevels(const TScreenShot& shot, const QRect& panel, const char* name, std::vector<std::string>& out) const;
    void CheckTitle(const TScreenShot& shot, std::vector<std::string>& out) const;
    void CheckButton(const TScreenShot& shot, const QRect& button, const char* name, std::vector<std::string>& out) const;

    QRect client_;
};
