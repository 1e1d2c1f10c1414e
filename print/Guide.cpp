#include "print/Guide.h"

#include "app/Strips.h"
#include "output/FigureImage.h"
#include "output/IntegralTables.h"
#include "output/WhiteMargin.h"
#include "print/PdfPages.h"
#include "vcl/core/Exceptions.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// As on the worksheet: 48 pixels a unit, ten dots a pixel.
constexpr std::int32_t guideZoom = 24;
constexpr double guideFigureDots = 10;
constexpr int guideFigureMargin = 8;
const TImageSize guideDrawingArea{1784, 1037};
constexpr double bodyPoints = 10.5;
// Faces for reading: the body in Mincho, the headings in Gothic, as in a
// printed Japanese text.
const char* const bodyFace = "ＭＳ Ｐ明朝";
const char* const headingFace = "ＭＳ Ｐゴシック";
// Commands and codes in the fixed-pitch Gothic, whose Latin letters are as
// wide as a half-width cell, in place of the system's monospace.
const char* const codeFace = "ＭＳ ゴシック";

QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("cannot read '" + path.toStdString() + "': " + file.errorString().toStdString());
    return QString::fromUtf8(file.readAll());
}

QString LeftSumMarkdown()
{
    std::vector<std::int32_t> counts = StripCycle();
    counts.erase(counts.begin());
    const TNumberTable table = LeftSumTable(counts);
    QString markdown;
    for (const TColumn& column : table.Columns())
        markdown += "| " + QString::fromStdString(column.Heading) + " ";
    markdown += "|\n";
    for (std::size_t c = 0; c < table.Columns().size(); ++c)
        markdown += "|---:";
    markdown += "|\n";
    for (std::size_t r = 0; r < table.RowCount(); ++r) {
        for (std::size_t c = 0; c < table.Columns().size(); ++c)
            markdown += "| " + QString::fromStdString(table.Text(r, c, TTableFormat::Markdown)) + " ";
        markdown += "|\n";
    }
    return markdown;
}

// The strip count of a figure the text names: a fault of the text, not of
// the command line.
std::int32_t FigureStrips(const QRegularExpressionMatch& match, const QString& sourcePath)
{
    bool fits = false;
    const qlonglong n = match.captured(1).toLongLong(&fits);
    if (!fits || n > MostStrips)
        throw Exception("figure '" + match.captured(0).toStdString() + "' in '" + sourcePath.toStdString() +
            "': more than " + std::to_string(MostStrips) + " strips");
    return static_cast<std::int32_t>(n);
}

// The figures the text names, drawn once each.
std::map<QString, QImage> Figures(const QString& markdown, const QString& sourcePath)
{
    static const QRegularExpression name("teisekibun-([0-9]+)\\.png");
    std::map<QString, QImage> figures;
    TFigureImage figure(guideDrawingArea, guideZoom);
    for (const QRegularExpressionMatch& match : name.globalMatch(markdown)) {
        if (!figures.count(match.captured(0)))
            figures[match.captured(0)] = TrimWhiteMargin(figure.Draw(FigureStrips(match, sourcePath)), guideFigureMargin);
    }
    return figures;
}

// Tables as one grid of thin lines, with room in each cell; lengths in a
// 96-dpi pixel, as the layout scales them to the page.
void SetTableFormats(QTextDocument& document)
{
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorderCollapse(true);
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(Qt::black);
        format.setCellSpacing(0);
        format.setCellPadding(4);
        table->setFormat(format);
    }
}

// Code spans and blocks, which the Markdown gives the system's monospace,
// in the code's face.
void SetCodeFace(QTextDocument& document)
{
    std::vector<std::pair<int, int>> code;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const bool fenced = block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fenced || fragment.fragment().charFormat().fontFixedPitch())
                code.emplace_back(fragment.fragment().position(), fragment.fragment().length());
    }
    QTextCharFormat face;
    face.setFontFamilies({QString::fromUtf8(codeFace)});
    face.setFontFixedPitch(true);
    for (const auto& [start, length] : code) {
        QTextCursor cursor(&document);
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(face);
    }
}

// Each figure at its size on paper, in the document's units of a 96-dpi
// pixel, and every heading in the headings' face.
void SetFormats(QTextDocument& document, const std::map<QString, QImage>& figures)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        if (block.blockFormat().headingLevel() > 0) {
            cursor.select(QTextCursor::BlockUnderCursor);
            QTextCharFormat heading;
            heading.setFontFamilies({QString::fromUtf8(headingFace)});
            cursor.mergeCharFormat(heading);
            QTextBlockFormat space;
            space.setTopMargin(block.blockFormat().headingLevel() == 1 ? 0 : 14);
            space.setBottomMargin(6);
            cursor.mergeBlockFormat(space);
        }
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            QTextImageFormat image = format.toImageFormat();
            const auto found = figures.find(image.name());
            if (found == figures.end())
                continue;
            image.setWidth(found->second.width() * guideFigureDots * 96 / PageDotsPerInch);
            image.setHeight(found->second.height() * guideFigureDots * 96 / PageDotsPerInch);
            QTextCursor at(&document);
            at.setPosition(fragment.fragment().position());
            at.setPosition(fragment.fragment().position() + fragment.fragment().length(), QTextCursor::KeepAnchor);
            at.setCharFormat(image);
        }
    }
}

// The text page by page, each with its number below it.
void DrawPages(TPdfFile& pdf, QTextDocument& document)
{
    const QRect page = pdf.Page();
    const int footer = PageDotsPerInch / 3;
    document.documentLayout()->setPaintDevice(&pdf.Writer());
    document.setDocumentMargin(0);
    // A sixteenth of an inch (in 96-dpi pixels, as the layout counts) at
    // the top and bottom of every page: the glyphs of a page's first line
    // reach above the line, and would show at the foot of the page before.
    QTextFrameFormat pageMargins = document.rootFrame()->frameFormat();
    pageMargins.setTopMargin(96 / 16);
    pageMargins.setBottomMargin(96 / 16);
    document.rootFrame()->setFrameFormat(pageMargins);
    document.setPageSize(QSizeF(page.width(), page.height() - footer));
    const int pageHeight = page.height() - footer;
    QPainter& painter = pdf.Painter();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.setFont(PageFont(bodyFace, 9, false));
    for (int number = 0; number < document.pageCount(); ++number) {
        if (number > 0)
            pdf.NewPage();
        painter.save();
        painter.translate(0, -number * pageHeight);
        document.drawContents(&painter, QRectF(0, number * pageHeight, page.width(), pageHeight));
        painter.restore();
        painter.drawText(QRect(0, page.height() - footer / 2, page.width(), footer / 2), Qt::AlignCenter,
            QString("− %1 −").arg(number + 1));
    }
}

} // namespace

void WriteGuide(const QString& path, const QString& sourcePath)
{
    QString markdown = ReadText(sourcePath);
    markdown.replace(QRegularExpression("^\\{\\{table\\}\\}$", QRegularExpression::MultilineOption), LeftSumMarkdown());
    const std::map<QString, QImage> figures = Figures(markdown, sourcePath);

    QTextDocument document;
    document.setDefaultFont(PageFont(bodyFace, bodyPoints, false));
    document.setMarkdown(markdown);
    // After the text, which clears the resources; the images are read when
    // the text is laid out.
    for (const auto& [name, image] : figures)
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    SetFormats(document, figures);
    SetCodeFace(document);
    SetTableFormats(document);

    TPdfFile pdf(document.begin().text());
    DrawPages(pdf, document);
    pdf.Save(path);
}
