#pragma once
#include <QByteArray>
#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QTextDocument>

#include <cmath>
#include <memory>

// Device dots an inch of every page. A figure pixel of k by k dots prints at
// 1200/k pixels an inch, each pixel a whole number of a 1200-dpi printer's
// dots.
constexpr int PageDotsPerInch = 1200;

// The faces of the window's title and of the window, which the font map
// turns into the IPA fonts.
extern const char* const TitleFace;
extern const char* const TextFace;

QFont PageFont(const char* face, double points, bool bold);

// Rich text laid out for the page, so that subscripts, tables and boxes
// come out as such: wrapped to the width, or for a width of 0 unwrapped,
// as wide as its longest line.
class TRichText {
public:
    TRichText(QPdfWriter& writer, const QString& html, int width, double points = 10);

    int Height() const { return static_cast<int>(document_.size().height()); }
    // The width the words take, up to the width given.
    int IdealWidth() const { return static_cast<int>(std::ceil(document_.idealWidth())); }
    void Draw(QPainter& painter, int x, int y);

private:
    QTextDocument document_;
};

// An A4 portrait document made in memory and written whole or not at all.
class TPdfFile {
public:
    explicit TPdfFile(const QString& title);
    ~TPdfFile();

    QPdfWriter& Writer() { return *writer_; }
    // The painter, begun on the first call.
    QPainter& Painter();
    // The printable area in dots, from the top left corner of the margins.
    QRect Page() const;
    void NewPage() { writer_->newPage(); }

    // Ends the document and writes it to path.
    void Save(const QString& path);

private:
    QByteArray pdf_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
};

// Draws the image with each pixel a square of dots by dots, neither smoothed
// nor compressed with loss, its top left corner at the point.
void DrawFigure(QPainter& painter, const QImage& figure, QPoint topLeft, int dots);
