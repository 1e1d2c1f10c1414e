/*
 * Page tools shared by the printed documents: fonts by face, rich text laid out in the writer's
 * dots, and an A4 PDF held in memory. A TPdfFile is constructed, its painter begun on the first
 * call to Painter, drawn on, and then Save ends the painter, releases the writer and hands the
 * buffer's bytes to WriteWholeFile in one call.
 */
#include "print/PdfPages.h"

#include "output/WholeFile.h"
#include "vcl/platform/qt/FontMap.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>

namespace {

constexpr double pageMargin = 15; // millimetres

} // namespace

const char* const TitleFace = "ＭＳ Ｐ明朝";
const char* const TextFace = "ＭＳ Ｐゴシック";

QFont PageFont(const char* face, double points, bool bold)
{
    // The substitutes are installed before each font is made, so the face names resolve when it is
    // used.
    InstallFontSubstitutes();
    QFont font(QString::fromUtf8(face));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

TRichText::TRichText(QPdfWriter& writer, const QString& html, int width, double points)
{
    // Laid out on the writer, so sizes come out in page dots.
    document_.documentLayout()->setPaintDevice(&writer);
    document_.setDefaultFont(PageFont(TextFace, points, false));
    document_.setDocumentMargin(0);
    if (width > 0)
        document_.setTextWidth(width);
    document_.setHtml(html);
    // As wide as its longest line, so that the others align within it.
    if (width == 0)
        document_.setTextWidth(document_.idealWidth());
}

void TRichText::Draw(QPainter& painter, int x, int y)
{
    painter.save();
    painter.translate(x, y);
    document_.drawContents(&painter);
    painter.restore();
}

// buffer_ wraps pdf_, which is declared before it and so exists first; the writer draws into the
// buffer.
TPdfFile::TPdfFile(const QString& title) : buffer_(&pdf_)
{
    buffer_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(pageMargin, pageMargin, pageMargin, pageMargin), QPageLayout::Millimeter));
    writer_->setResolution(PageDotsPerInch);
    writer_->setTitle(title);
    writer_->setCreator("teisekibun");
}

QPainter& TPdfFile::Painter()
{
    if (!painter_)
        painter_ = std::make_unique<QPainter>(writer_.get());
    return *painter_;
}

TPdfFile::~TPdfFile() = default;

QRect TPdfFile::Page() const
{
    return QRect(QPoint(0, 0), writer_->pageLayout().paintRectPixels(writer_->resolution()).size());
}

void TPdfFile::Save(const QString& path)
{
    // The painter ends first and the writer is released next, so pdf_ holds the whole document
    // before it is written.
    if (painter_)
        painter_->end();
    writer_.reset();
    WriteWholeFile(path, pdf_);
}

void DrawFigure(QPainter& painter, const QImage& figure, QPoint topLeft, int dots)
{
    painter.save();
    // No smoothing, so each pixel stays a solid square of dots.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(QRect(topLeft, figure.size() * dots), figure);
    painter.restore();
}
