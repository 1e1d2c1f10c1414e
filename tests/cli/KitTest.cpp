// The teacher's kit as scripts/make-kit.sh makes it from the native program
// and stand-ins for the Windows program and its installer (make kit adds
// the real ones and the page), unpacked and read back with the tools a
// teacher's and the IT staff's files meet: unzip, poppler-utils' PDF tools,
// msitools, Python's plistlib, and the program's own modes to hold them
// against.
#include "tests/cli/HandWorkedNumbers.h"
#include "tests/cli/ProgramRun.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QImage>
#include <QProcess>
#include <QUrl>
#include <QUuid>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

namespace {

const QString kitName = "teisekibun-" TEISEKIBUN_VERSION "-kit";

QString Tool(const QString& tool, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(120000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the kit is made from: when none is newer than the kit, the kit of
// an earlier test stands.
const char* const kitInputs[] = {TEISEKIBUN_BINARY, TEISEKIBUN_SOURCE_DIR "/scripts/make-kit.sh", TEISEKIBUN_SOURCE_DIR "/kit/guide.md",
    TEISEKIBUN_SOURCE_DIR "/kit/readme.txt", TEISEKIBUN_SOURCE_DIR "/LICENSE", TEISEKIBUN_SOURCE_DIR "/kit/it-guide.md",
    TEISEKIBUN_SOURCE_DIR "/scripts/it-guide-text.py", TEISEKIBUN_SOURCE_DIR "/scripts/kit-policies.py",
    TEISEKIBUN_SOURCE_DIR "/vcl/platform/web/site/manifest.webmanifest"};

const QString msiName = "teisekibun-" TEISEKIBUN_VERSION "-x64.msi";
// The stand-in installer's codes, which the IT staff's guide must give.
const QString productCode = "{0D3C1F36-3A4E-4C7B-9E55-6F1D2C7A9B10}";
const QString upgradeCode = "{6B1E0F2A-7C55-4B8E-A3D1-2E9F4C6B8A71}";

// The site's manifest, as make site copies it.
QJsonObject SiteManifest()
{
    QFile file(TEISEKIBUN_SOURCE_DIR "/vcl/platform/web/site/manifest.webmanifest");
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// The kit made and unpacked in a folder of the build tree that the suite's
// processes share, under a lock, and made again once anything it is made
// from changes. A failure fails each test (in the suite's own set-up gtest
// would report them as skipped).
class Kit : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (made.isNull()) {
            QDir().mkpath(TEISEKIBUN_KIT_FOLDER);
            QLockFile lock(QString(TEISEKIBUN_KIT_FOLDER) + "/.lock");
            lock.setStaleLockTime(0);
            ready = lock.lock() && (IsCurrent() || MakeKit());
        }
        ASSERT_TRUE(ready) << made.toStdString();
    }

    static QString Folder(const QString& name) { return QString(TEISEKIBUN_KIT_FOLDER) + "/" + name; }

    static bool IsCurrent()
    {
        const QFileInfo unpacked(Folder("unpacked/" + kitName));
        if (!unpacked.exists() || !QFileInfo::exists(Folder(kitName + ".zip")))
            return false;
        for (const char* input : kitInputs)
            if (QFileInfo(input).lastModified() >= unpacked.lastModified())
                return false;
        made = "the kit of an earlier test";
        return true;
    }

    static bool MakeKit()
    {
        for (const char* tool : {"unzip", "pdfinfo", "pdftotext", "pdftoppm", "pdfimages", "wixl", "msiinfo", "rsvg-convert"})
            if (QStandardPaths::findExecutable(tool).isEmpty()) {
                made = QString(tool) + " is missing";
                return false;
            }
        QDir(Folder("unpacked")).removeRecursively();
        QFile::remove(Folder(kitName + ".zip"));
        if (!MakeStandIns())
            return false;
        int status = 0;
        made = Tool("bash", {TEISEKIBUN_SOURCE_DIR "/scripts/make-kit.sh", TEISEKIBUN_BINARY, TEISEKIBUN_KIT_FOLDER, "--windows",
                                Folder("windows"), "--msi", Folder("windows/" + msiName)},
            &status);
        if (status != 0 || !made.contains("made " + kitName + ".zip"))
            return false;
        const QString unpacked = Tool("unzip", {"-q", Folder(kitName + ".zip"), "-d", Folder("unpacked")}, &status);
        if (status != 0)
            made += unpacked;
        return status == 0;
    }

    // Files in place of the Windows build's, whose bytes the kit's hashes
    // must follow: an exe of a few bytes, and a real, empty installer with
    // the codes above.
    static bool MakeStandIns()
    {
        QDir().mkpath(Folder("windows"));
        const std::pair<QString, QByteArray> files[] = {
            {"teisekibun.exe", "MZ: a stand-in for the Windows program"},
            {"NOTICES.txt", "the run-times' notices"},
            {"installer.wxs", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">\n"
                              "<Product Id=\"" + productCode.toUtf8() + "\" Name=\"stand-in\" Version=\"" TEISEKIBUN_VERSION
                              "\" Manufacturer=\"tests\" UpgradeCode=\"" + upgradeCode.toUtf8() + "\" Language=\"1033\">\n"
                              "<Package InstallerVersion=\"200\" Compressed=\"yes\"/><Directory Id=\"TARGETDIR\" Name=\"SourceDir\"/>"
                              "<Feature Id=\"Main\" Level=\"1\"/></Product></Wix>\n"},
        };
        for (const auto& [name, bytes] : files) {
            QFile file(Folder("windows/" + name));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                made = "cannot write " + file.fileName();
                return false;
            }
        }
        int status = 0;
        made = Tool("wixl", {"-o", Folder("windows/" + msiName), Folder("windows/installer.wxs")}, &status);
        return status == 0;
    }

    static QString InKit(const QString& name) { return Folder("unpacked/" + kitName + "/" + name); }

    // The text with its spaces taken out, its lines kept.
    static QString PdfText(const QString& name)
    {
        QString text = Tool("pdftotext", {"-layout", InKit(name), "-"});
        return text.remove(' ').remove(QChar(0xA0));
    }

    // What the program gives for the same arguments now, to hold the kit's
    // files against.
    QString Fresh(const QStringList& arguments, const QString& name)
    {
        const TProgramRun run = RunProgram(arguments);
        EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
        if (!name.isEmpty())
            return folder.filePath(name);
        return run.Output;
    }

    // The test's own files, to hold the kit's against.
    QTemporaryDir folder;
    static bool ready;
    static QString made;
};

bool Kit::ready = false;
QString Kit::made;

const char* const pdfs[] = {"指導の手引き.pdf", "情報担当者向けの手引き.pdf", "ワークシート.pdf", "ワークシート（白黒印刷用）.pdf", "解答.pdf"};

TEST_F(Kit, HoldsEveryFileInOneFolderUnderJapaneseNames)
{
    EXPECT_EQ(QDir(Folder("unpacked")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{kitName});
    QStringList files;
    QDirIterator walk(InKit(""), QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << QDir(InKit("")).relativeFilePath(walk.next());
    files.sort();
    QStringList expected{"はじめにお読みください.txt", "ライセンス/IPAフォント.txt", "ライセンス/LICENSE.txt", "表/短冊7本の値.csv",
        "表/短冊の面積の和.csv", "teisekibun.exe", msiName, "ライセンス/NOTICES-teisekibun.exe.txt", "SHA256SUMS.txt",
        "管理用設定/WebAppInstallForceList.json", "管理用設定/定積分.mobileconfig"};
    for (const char* pdf : pdfs)
        expected << pdf;
    for (const char* kind : {"図（スライド用）/", "図（文書用）/"})
        for (int n : {0, 1, 3, 7, 15, 31, 63, 127, 255})
            expected << QString(kind) + QString("teisekibun-%1.png").arg(n);
    expected.sort();
    EXPECT_EQ(files, expected);

    // A Windows editor shows the read-me as it is: a byte-order mark and
    // CRLF line ends, the version filled in.
    const QByteArray readMe = Bytes(InKit("はじめにお読みください.txt"));
    EXPECT_TRUE(readMe.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(readMe.count("\r\n"), readMe.count('\n'));
    const QString text = QString::fromUtf8(readMe);
    for (const char* expectedText : {"定積分 " TEISEKIBUN_VERSION, "指導の手引き.pdf", "情報担当者向けの手引き.pdf", "teisekibun-" TEISEKIBUN_VERSION "-x64.msi",
             "iPad", "詳細情報", "teacher's kit"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expectedText))) << expectedText;
    EXPECT_FALSE(text.contains("@VERSION@"));
}

TEST_F(Kit, EveryPdfIsA4AndItsJapaneseIsText)
{
    const std::map<QString, std::vector<const char*>> expected{
        {"指導の手引き.pdf", {"指導の手引き", "区分求積法", "短冊", "原始関数", "定積分", "SmartScreen", "ウェブアドレス", "ホーム画面に追加",
                                "Ctrlキーを押しながらドラッグ", "1本指でドラッグ", "n=255", "0.00650989", "情報担当者向けの手引き.pdf"}},
        {"ワークシート.pdf", {"ワークシート", "組", "番号", "氏名", "a＝1、b＝4.5", "Δx＝(b−a)／n", "問1", "問8"}},
        {"ワークシート（白黒印刷用）.pdf", {"ワークシート", "組", "番号", "氏名", "a＝1、b＝4.5", "Δx＝(b−a)／n", "問1", "問8"}},
        {"解答.pdf", {"解答", "a＝1、b＝4.5", "問1", "問8"}},
        {"情報担当者向けの手引き.pdf", {"情報担当者向けの手引き", "msiexec/iteisekibun-" TEISEKIBUN_VERSION "-x64.msi/qn", "基幹業務アプリ",
                                         "ソフトウェアインストール", "割り当て", "Google管理コンソール", "強制インストール",
                                         "WebAppInstallForceList", "Webクリップ", "ホーム画面に追加", "AppLocker", "WDAC",
                                         "教育情報セキュリティポリシーに関するガイドライン", "windows_imports", "web_site"}},
    };
    for (const auto& [pdf, texts] : expected) {
        SCOPED_TRACE(pdf.toStdString());
        const QString info = Tool("pdfinfo", {InKit(pdf)});
        EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+59[56](\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))) << info.toStdString();
        const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
        // A guide's length follows its text, a few pages; each sheet is two.
        if (pdf.endsWith(QString::fromUtf8("手引き.pdf"))) {
            EXPECT_GE(pages, 2);
            EXPECT_LE(pages, 8);
        } else {
            EXPECT_EQ(pages, 2);
        }
        // A phrase may wrap onto the next line.
        const QString text = PdfText(pdf).remove('\n');
        for (const char* expectedText : texts)
            EXPECT_TRUE(text.contains(QString::fromUtf8(expectedText))) << expectedText << "\n" << text.toStdString();
    }
}

std::vector<QStringList> CsvRows(QString text)
{
    std::vector<QStringList> rows;
    text.remove(QChar(0xFEFF));
    for (const QString& line : text.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts))
        rows.push_back(line.split(','));
    return rows;
}

struct TWordBox {
    QString Text;
    QRectF Box;
};

// The words of each page with their boxes, as pdftotext finds them.
std::vector<std::vector<TWordBox>> PageWords(const QString& pdf)
{
    static const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    std::vector<std::vector<TWordBox>> pages;
    for (const QString& page : Tool("pdftotext", {"-bbox", pdf, "-"}).split("<page ").mid(1)) {
        pages.emplace_back();
        for (const QRegularExpressionMatch& match : word.globalMatch(page))
            pages.back().push_back({match.captured(5), QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                                                         QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()))});
    }
    return pages;
}

// The fractions set on a page as a textbook sets them, "p/q" for a
// numerator centred just above a denominator, "−p/q" with a minus sign in
// front at the height between them.
QStringList StackedFractions(const std::vector<TWordBox>& words)
{
    static const QRegularExpression digits("^[0-9]+$");
    QStringList fractions;
    for (const TWordBox& top : words) {
        if (!digits.match(top.Text).hasMatch())
            continue;
        for (const TWordBox& bottom : words) {
            const bool below = bottom.Box.top() > top.Box.center().y() && bottom.Box.top() - top.Box.bottom() < top.Box.height() / 2;
            if (&bottom == &top || !digits.match(bottom.Text).hasMatch() || !below || std::abs(bottom.Box.center().x() - top.Box.center().x()) > 0.5)
                continue;
            const double left = std::min(top.Box.left(), bottom.Box.left());
            const bool negative = std::any_of(words.begin(), words.end(), [&](const TWordBox& sign) {
                return sign.Text == QString(QChar(0x2212)) && sign.Box.right() <= left && sign.Box.right() > left - top.Box.height() &&
                    sign.Box.center().y() > top.Box.center().y() && sign.Box.center().y() < bottom.Box.center().y();
            });
            fractions << QString(negative ? QString(QChar(0x2212)) : "") + top.Text + "/" + bottom.Text;
        }
    }
    return fractions;
}

QString Written(const TFraction& value)
{
    return QString("%1/%2").arg(value.Numerator()).arg(value.Denominator()).replace('-', QChar(0x2212));
}

// Each number of the answers as a fraction worked by hand, stacked: the
// first page for one strip, the second for seven. The decimals stand
// beside the differences that the questions compare.
TEST_F(Kit, AnswersAreTheFractionsWorkedByHand)
{
    const std::vector<std::vector<TWordBox>> pages = PageWords(InKit("解答.pdf"));
    ASSERT_EQ(pages.size(), 2u);
    for (std::size_t page = 0; page < 2; ++page) {
        const THandWorked& hand = handWorked[page];
        SCOPED_TRACE(hand.Count);
        std::vector<TFraction> expected{hand.Width, hand.LeftSum, handExact, hand.Difference};
        for (const THandStrip& strip : hand.Strips)
            for (const TFraction& value : {strip.Left, strip.Height, strip.Area, strip.Increase})
                if (!value.IsInteger())
                    expected.push_back(value);
        if (hand.Count == 1) {
            expected.push_back(handStartValue);
            expected.push_back(handEndValue);
        }
        const QStringList fractions = StackedFractions(pages[page]);
        for (const TFraction& value : expected)
            EXPECT_TRUE(fractions.contains(Written(value))) << Written(value).toStdString() << " among " << fractions.join(' ').toStdString();
        // An integer is an integer, never over 1.
        EXPECT_TRUE(fractions.filter(QRegularExpression("/1$")).isEmpty()) << fractions.join(' ').toStdString();
    }
    const QString text = PdfText("解答.pdf");
    // 2051/576, 1127/576 and 35/144 to four digits.
    for (const char* decimal : {"(≈3.561)", "(≈1.957)", "(≈0.2431)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(decimal))) << decimal;

    // The worksheet leaves the boxes blank.
    for (const std::vector<TWordBox>& page : PageWords(InKit("ワークシート.pdf")))
        EXPECT_TRUE(StackedFractions(page).isEmpty()) << StackedFractions(page).join(' ').toStdString();
}

// The first pixel of ink outside the rectangle, if any.
std::optional<QPoint> InkOutside(const QImage& page, const QRect& inside)
{
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (!inside.contains(x, y) && qGray(page.pixel(x, y)) < 250)
                return QPoint(x, y);
    return std::nullopt;
}

// Whatever a page holds stays inside its 15 mm margins, which every
// printer prints.
TEST_F(Kit, EveryPageKeepsItsMargins)
{
    for (const char* pdf : pdfs) {
        SCOPED_TRACE(pdf);
        Tool("pdftoppm", {"-png", "-r", "50", InKit(QString::fromUtf8(pdf)), folder.filePath("margins")});
        for (const QFileInfo& file : QDir(folder.path()).entryInfoList({"margins-*.png"})) {
            SCOPED_TRACE(file.fileName().toStdString());
            const QImage page(file.filePath());
            ASSERT_FALSE(page.isNull());
            // 15 mm at 50 dpi, less a pixel for the rounding.
            const int margin = 28;
            const std::optional<QPoint> ink = InkOutside(page, QRect(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin));
            EXPECT_FALSE(ink) << ink->x() << ", " << ink->y();
            QFile::remove(file.filePath());
        }
    }
}

bool HasColouredPixel(const QImage& page)
{
    const QImage image = page.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qRed(row[x]) != qGreen(row[x]) || qGreen(row[x]) != qBlue(row[x]))
                return true;
    }
    return false;
}

TEST_F(Kit, MonochromeSheetHasNoColouredPixelAndTheColourOneHas)
{
    for (const char* pdf : {"ワークシート.pdf", "ワークシート（白黒印刷用）.pdf"}) {
        SCOPED_TRACE(pdf);
        const bool monochrome = QString::fromUtf8(pdf).contains(QString::fromUtf8("白黒"));
        const QString stem = folder.filePath(monochrome ? "mono" : "colour");
        Tool("pdftoppm", {"-png", "-r", "150", InKit(QString::fromUtf8(pdf)), stem});
        for (int page = 1; page <= 2; ++page) {
            const QImage image(QString("%1-%2.png").arg(stem).arg(page));
            ASSERT_FALSE(image.isNull()) << page;
            EXPECT_EQ(HasColouredPixel(image), !monochrome) << page;
        }
    }
}

// The colour sheet's figures are the export's own pixels at 48 a unit, ten
// 1200-dpi dots each, lossless.
TEST_F(Kit, WorksheetFiguresAreTheExportsPixels)
{
    const QString figures = Fresh({"--export", folder.filePath("sheet-figures"), "--strips", "1,7", "--zoom", "24", "--trim"}, "sheet-figures");
    const QStringList listing = Tool("pdfimages", {"-list", InKit("ワークシート.pdf")}).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(listing.size(), 2 + 2);
    for (int i = 2; i < listing.size(); ++i) {
        const QStringList columns = listing[i].split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 14);
        EXPECT_EQ(columns[8], "image");
        EXPECT_EQ(columns[12], "120");
    }
    Tool("pdfimages", {"-png", InKit("ワークシート.pdf"), folder.filePath("sheet")});
    const int counts[] = {1, 7};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(counts[i]);
        const QImage onPage = QImage(folder.filePath(QString("sheet-%1.png").arg(i, 3, 10, QChar('0')))).convertToFormat(QImage::Format_RGB32);
        // The export trims to 16 pixels, the sheet to 8.
        const QImage exported = QImage(figures + QString("/teisekibun-%1.png").arg(counts[i])).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(onPage.isNull());
        EXPECT_EQ(onPage, exported.copy(8, 8, exported.width() - 16, exported.height() - 16));
    }
}

TEST_F(Kit, CsvHasTheByteOrderMarkAndReadsBackToTheSameNumbers)
{
    const struct {
        const char* file;
        QStringList arguments;
        const char* firstHeading;
    } tables[] = {
        {"表/短冊の面積の和.csv", {"--table"}, "分割数 n"},
        {"表/短冊7本の値.csv", {"--strip-table", "7"}, "番号 k"},
    };
    for (const auto& table : tables) {
        SCOPED_TRACE(table.file);
        const QByteArray bytes = Bytes(InKit(QString::fromUtf8(table.file)));
        ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
        const std::vector<QStringList> kit = CsvRows(QString::fromUtf8(bytes));
        const std::vector<QStringList> plain = CsvRows(Fresh(table.arguments, {}));
        ASSERT_EQ(kit.size(), plain.size());
        EXPECT_EQ(kit[0][0], QString::fromUtf8(table.firstHeading));
        for (std::size_t row = 1; row < kit.size(); ++row) {
            ASSERT_EQ(kit[row].size(), plain[row].size());
            for (qsizetype column = 1; column < kit[row].size(); ++column)
                EXPECT_EQ(std::strtod(kit[row][column].toStdString().c_str(), nullptr), std::strtod(plain[row][column].toStdString().c_str(), nullptr))
                    << row << ", " << column;
        }
    }
}

TEST_F(Kit, EachPngIsTheExportOfItsSize)
{
    const QString slides = Fresh({"--export", folder.filePath("slides"), "--size", "1920x1080"}, "slides");
    const QString trimmed = Fresh({"--export", folder.filePath("trimmed"), "--trim"}, "trimmed");
    for (const auto& [kind, fresh] : {std::pair{"図（スライド用）", slides}, std::pair{"図（文書用）", trimmed}}) {
        for (int n : {0, 1, 3, 7, 15, 31, 63, 127, 255}) {
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(n));
            const QString name = QString("teisekibun-%1.png").arg(n);
            const QImage inKit(InKit(QString::fromUtf8(kind) + "/" + name));
            ASSERT_FALSE(inKit.isNull());
            if (QString::fromUtf8(kind).contains(QString::fromUtf8("スライド"))) {
                EXPECT_EQ(inKit.size(), QSize(1920, 1080));
            }
            EXPECT_EQ(inKit.convertToFormat(QImage::Format_RGB32), QImage(fresh + "/" + name).convertToFormat(QImage::Format_RGB32));
        }
    }
}

// SHA256SUMS.txt as sha256sum reads it: each line a hash, two spaces, a
// file's name.
std::map<QString, QString> Sums(const QByteArray& text)
{
    std::map<QString, QString> sums;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        const QRegularExpressionMatch match = QRegularExpression("^([0-9a-f]{64})  (\\S+)$").match(QString::fromUtf8(line));
        EXPECT_TRUE(match.hasMatch()) << line.toStdString();
        sums[match.captured(2)] = match.captured(1);
    }
    return sums;
}

TEST_F(Kit, TheItGuideGivesTheHashesOfTheExeAndTheMsiAsSha256SumsHasThemAndTheMsisCodes)
{
    const std::map<QString, QString> sums = Sums(Bytes(InKit("SHA256SUMS.txt")));
    std::map<QString, QString> files;
    for (const QString& name : {QString("teisekibun.exe"), msiName})
        files[name] = QCryptographicHash::hash(Bytes(InKit(name)), QCryptographicHash::Sha256).toHex();
    EXPECT_EQ(sums, files);
    const QString guide = PdfText("情報担当者向けの手引き.pdf").remove('\n');
    for (const auto& [name, hash] : files)
        EXPECT_TRUE(guide.contains(name + hash)) << name.toStdString() << " " << hash.toStdString();
    for (const QString& line : {"msiexec/x" + productCode + "/qn", QString::fromUtf8("製品コード（ProductCode）") + productCode,
             QString::fromUtf8("アップグレードコード（UpgradeCode）") + upgradeCode})
        EXPECT_TRUE(guide.contains(line)) << line.toStdString();
}

// The value of Chrome's and Edge's WebAppInstallForceList as their
// documentation gives it: a list of apps, each an object with a url and
// only the members the policy knows, of their types.
TEST_F(Kit, TheWebAppPolicyHasTheDocumentedShapeAndTheSitesNameAndAddress)
{
    QJsonParseError error;
    const QJsonDocument policy = QJsonDocument::fromJson(Bytes(InKit("管理用設定/WebAppInstallForceList.json")), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_TRUE(policy.isArray());
    ASSERT_EQ(policy.array().size(), 1);
    const QJsonObject app = policy.array()[0].toObject();
    const QStringList known{"url", "default_launch_container", "create_desktop_shortcut", "fallback_app_name", "custom_name",
        "custom_icon", "install_as_shortcut", "uninstall_and_replace"};
    for (const QString& key : app.keys())
        EXPECT_TRUE(known.contains(key)) << key.toStdString();
    const QUrl address(app["url"].toString());
    EXPECT_TRUE(address.isValid() && address.scheme() == "https") << app["url"].toString().toStdString();
    const QJsonObject manifest = SiteManifest();
    // The policy's address is the page the manifest starts at.
    EXPECT_EQ(address.resolved(QUrl(manifest["start_url"].toString())), address);
    EXPECT_EQ(app["default_launch_container"], QJsonValue("window"));
    EXPECT_TRUE(app["create_desktop_shortcut"].isBool());
    EXPECT_EQ(app["fallback_app_name"], manifest["name"]);
    EXPECT_EQ(manifest["name"], QJsonValue(QString::fromUtf8("定積分")));
    for (const char* absent : {"custom_name", "custom_icon", "install_as_shortcut", "uninstall_and_replace"})
        EXPECT_FALSE(app.contains(absent)) << absent << ": the manifest names the app and its icon";

    // The guide gives the same value.
    const QString guide = PdfText("情報担当者向けの手引き.pdf").remove('\n');
    EXPECT_TRUE(guide.contains("\"url\":\"" + address.toString() + "\"")) << guide.toStdString();
    EXPECT_TRUE(guide.contains("\"default_launch_container\":\"window\""));
}

// The Web Clip profile for an iPad's MDM, read back with Python's
// plistlib, as JSON with the icon's bytes in base64.
TEST_F(Kit, TheWebClipProfileOpensTheSameAddressFullScreenUnderTheSitesNameAndIcon)
{
    int status = 0;
    const QString json = Tool("/usr/bin/python3", {"-c",
        "import base64, json, plistlib, sys\n"
        "print(json.dumps(plistlib.load(open(sys.argv[1], 'rb')), default=lambda b: base64.b64encode(b).decode()))",
        InKit("管理用設定/定積分.mobileconfig")}, &status);
    ASSERT_EQ(status, 0) << json.toStdString();
    const QJsonObject profile = QJsonDocument::fromJson(json.toUtf8()).object();
    EXPECT_EQ(profile["PayloadType"], QJsonValue("Configuration"));
    EXPECT_EQ(profile["PayloadVersion"], QJsonValue(1));
    EXPECT_FALSE(QUuid::fromString(profile["PayloadUUID"].toString()).isNull());
    ASSERT_EQ(profile["PayloadContent"].toArray().size(), 1);
    const QJsonObject clip = profile["PayloadContent"].toArray()[0].toObject();
    EXPECT_EQ(clip["PayloadType"], QJsonValue("com.apple.webClip.managed"));
    EXPECT_FALSE(QUuid::fromString(clip["PayloadUUID"].toString()).isNull());
    EXPECT_NE(clip["PayloadUUID"], profile["PayloadUUID"]);
    EXPECT_FALSE(clip["PayloadIdentifier"].toString().isEmpty());
    const QJsonArray apps = QJsonDocument::fromJson(Bytes(InKit("管理用設定/WebAppInstallForceList.json"))).array();
    EXPECT_EQ(clip["URL"], apps[0].toObject()["url"]);
    EXPECT_EQ(clip["Label"], SiteManifest()["name"]);
    EXPECT_EQ(clip["FullScreen"], QJsonValue(true));
    EXPECT_TRUE(clip["IsRemovable"].isBool());
    EXPECT_EQ(clip["Precomposed"], QJsonValue(true));
    const QImage icon = QImage::fromData(QByteArray::fromBase64(clip["Icon"].toString().toLatin1()), "PNG");
    EXPECT_EQ(icon.size(), QSize(180, 180));
}

TEST(Guide, UnreadableTextExitsOneAndWritesNothing)
{
    QTemporaryDir folder;
    const TProgramRun run = RunProgram({"--guide", folder.filePath("guide.pdf"), "--source", folder.filePath("missing.md")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Errors.contains("missing.md")) << run.Errors.toStdString();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// A figure name in the text is the text's fault: the guide names it and its
// file, as for an unreadable text, without the usage line.
TEST(Guide, FigureOfTooManyStripsExitsOneAndWritesNothing)
{
    QTemporaryDir folder;
    const QString source = folder.filePath("guide.md");
    QFile text(source);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("# 定積分\n\n![](teisekibun-7.png)\n\n![](teisekibun-65536.png)\n");
    text.close();
    const TProgramRun run = RunProgram({"--guide", folder.filePath("guide.pdf"), "--source", source});
    EXPECT_EQ(run.ExitCode, 1);
    const QStringList lines = run.ErrorLines();
    ASSERT_EQ(lines.size(), 1) << run.Errors.toStdString();
    EXPECT_TRUE(lines[0].contains("'teisekibun-65536.png'") && lines[0].contains(source)) << lines[0].toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"guide.md"}));
}

} // namespace
