/*
 * Writes a handout PDF in SetUp with --handout before each test, then reads it back with
 * poppler-utils' pdfinfo, pdftotext and pdfimages, run as child processes. The tests check that
 * the PDF is one A4 portrait page and the only file written. They check that the theorem and the
 * left sums are extractable text, and that the three embedded figures equal the trimmed exports
 * for 1, 7 and 255 strips.
 */
#include "tests/cli/ProgramRun.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The page read back with the PDF tools of poppler-utils.
class Handout : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tools must be on PATH; a failed assert here skips the test body.
        for (const char* tool : {"pdfinfo", "pdftotext", "pdfimages"})
            ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << " (poppler-utils) reads the handout";
        pdf = folder.filePath("handout.pdf");
        const TProgramRun run = RunProgram({"--handout", pdf});
        ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
        ASSERT_EQ(run.Errors, "");
    }

    // Returns only standard output, waiting up to 60 seconds; a tool that fails yields empty or
    // partial text, and the later checks fail on that.
    QString Tool(const QString& tool, const QStringList& arguments)
    {
        QProcess process;
        process.start(tool, arguments);
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir folder;
    QString pdf;
};

TEST_F(Handout, IsOneA4PortraitPage)
{
    const QString info = Tool("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    // A4 is about 595.28 by 841.89 points, so either rounded neighbour is accepted.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+59[56](\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))) << info.toStdString();
    // Hidden files are listed too, so a leftover temporary file from writing the PDF would fail
    // this.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"handout.pdf"}));
}

TEST_F(Handout, TextIsTextAndStatesTheTheoremAndTheSums)
{
    QString text = Tool("pdftotext", {"-layout", pdf, "-"});
    // With -layout, pdftotext pads columns with spaces, so they are removed before matching.
    text.remove(' ');
    for (const char* expected : {"定積分∫[a≦x≦b]ｆ(x)dx＝F(b)－F(a)", "（原始関数の変化量）",
             // The left sums of 1, 7 and 255 strips, and F(b) - F(a).
             "n＝1", "1.60417", "n＝7", "3.31771", "n＝255", "3.55425", "3.56076"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

// Each figure is the trimmed export, pixel for pixel, at a whole number of
// 1200-dpi dots a pixel, lossless and not smoothed.
TEST_F(Handout, FiguresAreTheExportsExactPixels)
{
    const QString figures = folder.filePath("figures");
    const TProgramRun run = RunProgram({"--export", figures, "--strips", "1,7,255", "--trim"});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

    const QStringList listing = Tool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    // pdfimages -list prints two heading lines, then one row per image, so this means exactly
    // three images.
    ASSERT_EQ(listing.size(), 2 + 3) << listing.join('\n').toStdString();
    for (int i = 2; i < listing.size(); ++i) {
        const QStringList columns = listing[i].split(' ', Qt::SkipEmptyParts);
        SCOPED_TRACE(listing[i].toStdString());
        ASSERT_GE(columns.size(), 14);
        EXPECT_EQ(columns[8], "image"); // Flate, not JPEG
        EXPECT_EQ(columns[9], "no");    // no interpolation
        const int ppi = columns[12].toInt();
        EXPECT_EQ(columns[13].toInt(), ppi);
        // Whole 1200-dpi dots per pixel: 120 or 300 pass, 144 fails.
        EXPECT_EQ(1200 % ppi, 0) << ppi;
    }

    // Files are named page-000.png, page-001.png and so on in page order, and the loop below
    // assumes the figures appear as 1, 7, 255.
    Tool("pdfimages", {"-png", pdf, folder.filePath("page")});
    const int counts[] = {1, 7, 255};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(counts[i]);
        const QImage onPage = QImage(folder.filePath(QString("page-%1.png").arg(i, 3, 10, QChar('0')))).convertToFormat(QImage::Format_RGB32);
        const QImage exported = QImage(figures + QString("/teisekibun-%1.png").arg(counts[i])).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(onPage.isNull());
        // Both images are converted to RGB32, so the comparison covers size and pixel values.
        EXPECT_EQ(onPage, exported);
    }
}

} // namespace
