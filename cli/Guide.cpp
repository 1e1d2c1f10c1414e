/*
 * Builds the guide as a PDF from a Markdown text. A line holding only {{table}} becomes the
 * left-sum table. Every figure the text names as teisekibun-N.png is drawn with N strips, trimmed,
 * and registered with the document under that name. The document is then laid out in the body
 * face, with the heading face applied to headings and each figure given its printed size. It is
 * printed to a PDF titled by the document's first block.
 */
#include "cli/Guide.h"

#include "app/StartUpView.h"
#include "cli/FigureImage.h"
#include "cli/IntegralTables.h"
#include "cli/OptionValues.h"
#include "cli/PdfPages.h"
#include "cli/WhiteMargin.h"
#include "vcl/core/Exceptions.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

#include <map>

namespace {

// As on the worksheet: 48 pixels a unit, ten dots a pixel.
constexpr std::int32_t guideZoom = 24;
// Each figure pixel covers ten page dots; together with PageDotsPerInch this fixes a figure's size
// on paper.
constexpr double guideFigureDots = 10;
constexpr int guideFigureMargin = 8;
const TImageSize guideDrawingArea{1784, 1037};
constexpr double bodyPoints = 10.5;
// Faces for reading: the body in Mincho, the headings in Gothic, as in a
// printed Japanese text.
const char* const bodyFace = "ＭＳ 明朝";
const char* const headingFace = "ＭＳ ゴシック";

QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("cannot read '" + path.toStdString() + "': " + file.errorString().toStdString());
    return QString::fromUtf8(file.readAll());
}

// The counts are StripCycle without its first entry. The output is a header row, an alignment row
// that right-aligns every column, and one row of Markdown-formatted cells per count.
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

// The figures the text names, drawn once each.
std::map<QString, QImage> Figures(const QString& markdown)
{
    static const QRegularExpression name("teisekibun-([0-9]+)\\.png");
    std::map<QString, QImage> figures;
    TFigureImage figure(guideDrawingArea, guideZoom);
    // A name that appears more than once is drawn only once. One TFigureImage serves every figure,
    // so each drawing starts from the state the previous one left.
    for (const QRegularExpressionMatch& match : name.globalMatch(markdown)) {
        if (!figures.count(match.captured(0)))
            figures[match.captured(0)] = TrimWhiteMargin(figure.Draw(ParseStripCount(match.captured(1))), guideFigureMargin);
    }
    return figures;
}

// Each figure at its size on paper, in the document's units of a 96-dpi
// pixel, and every heading in the headings' face.
void SetFormats(QTextDocument& document, const std::map<QString, QImage>& figures)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        // Merging only the family keeps the sizes and weight the Markdown gave the heading.
        if (block.blockFormat().headingLevel() > 0) {
            cursor.select(QTextCursor::BlockUnderCursor);
            QTextCharFormat heading;
            heading.setFontFamilies({QString::fromUtf8(headingFace)});
            cursor.mergeCharFormat(heading);
        }
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            QTextImageFormat image = format.toImageFormat();
            const auto found = figures.find(image.name());
            if (found == figures.end())
                continue;
            // Pixels times ten gives page dots, and dots times 96 / PageDotsPerInch gives document
            // units: a figure 300 pixels wide covers 3000 dots and takes 3000 × 96 /
            // PageDotsPerInch units.
            image.setWidth(found->second.width() * guideFigureDots * 96 / PageDotsPerInch);
            image.setHeight(found->second.height() * guideFigureDots * 96 / PageDotsPerInch);
            // A separate cursor selects exactly this fragment's range. setCharFormat then replaces
            // its format with the resized image, whose name is kept from the original.
            QTextCursor at(&document);
            at.setPosition(fragment.fragment().position());
            at.setPosition(fragment.fragment().position() + fragment.fragment().length(), QTextCursor::KeepAnchor);
            at.setCharFormat(image);
        }
    }
}

} // namespace

void WriteGuide(const QString& path, const QString& sourcePath)
{
    QString markdown = ReadText(sourcePath);
    // MultilineOption makes ^ and $ match at every line, so only a line holding exactly {{table}}
    // is replaced.
    markdown.replace(QRegularExpression("^\\{\\{table\\}\\}$", QRegularExpression::MultilineOption), LeftSumMarkdown());
    const std::map<QString, QImage> figures = Figures(markdown);

    QTextDocument document;
    document.setDefaultFont(PageFont(bodyFace, bodyPoints, false));
    // The drawn figures are registered under the names the Markdown uses, so its image references
    // resolve to them.
    for (const auto& [name, image] : figures)
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    document.setMarkdown(markdown);
    // The blocks exist only after setMarkdown, so the formats can be set only now.
    SetFormats(document, figures);

    const QString title = document.begin().text();
    TPdfFile pdf(title);
    // The PDF's own painter is ended so that document.print can paint on the writer; a device
    // takes only one active painter at a time.
    pdf.Painter().end();
    document.print(&pdf.Writer());
    pdf.Save(path);
}
