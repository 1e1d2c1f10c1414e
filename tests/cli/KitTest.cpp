// The teacher's kit as scripts/make-kit.sh makes it from the native program
// and stand-ins for the Windows program and its installer (make kit adds
// the real ones and the page), unpacked and read back with the tools a
// teacher's and the IT staff's files meet: unzip, poppler-utils' PDF tools,
// msitools, Python's plistlib, and the program's own modes to hold them
// against.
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

#include <cstdlib>
#include <map>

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

// The number as the answers print it: six significant digits, no
// trailing zeros.
QString Printed(const QString& csvField)
{
    return QString::number(std::strtod(csvField.toStdString().c_str(), nullptr), 'g', 6);
}

std::vector<QStringList> CsvRows(QString text)
{
    std::vector<QStringList> rows;
    text.remove(QChar(0xFEFF));
    for (const QString& line : text.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts))
        rows.push_back(line.split(','));
    return rows;
}

TEST_F(Kit, AnswersAreTheTablesNumbers)
{
    const QString answers = PdfText("解答.pdf");
    // n, w, left sum, F(b) - F(a), difference for 1 and 7 strips; the left
    // sum and the difference for 255.
    const std::vector<QStringList> sums = CsvRows(Fresh({"--table", "--strips", "1,7,255"}, {}));
    ASSERT_EQ(sums.size(), 4u);
    for (std::size_t row : {1, 2})
        for (int column : {1, 2, 3, 4})
            EXPECT_TRUE(answers.contains(Printed(sums[row][column]))) << sums[row][column].toStdString();
    for (int column : {2, 4})
        EXPECT_TRUE(answers.contains(Printed(sums[3][column]))) << sums[3][column].toStdString();

    // Every strip of 7 and the totals: left edge, height, area, increase.
    const std::vector<QStringList> strips = CsvRows(Fresh({"--strip-table", "7"}, {}));
    ASSERT_EQ(strips.size(), 9u);
    for (std::size_t row = 1; row < strips.size(); ++row)
        for (int column : {1, 2, 3, 4}) {
            if (strips[row][column].isEmpty())
                continue;
            EXPECT_TRUE(answers.contains(Printed(strips[row][column]))) << row << ": " << strips[row][column].toStdString();
        }
    // One strip: its height and area.
    const std::vector<QStringList> one = CsvRows(Fresh({"--strip-table", "1"}, {}));
    for (int column : {2, 3})
        EXPECT_TRUE(answers.contains(Printed(one[1][column]))) << one[1][column].toStdString();

    // The worksheet leaves the boxes blank.
    const QString worksheet = PdfText("ワークシート.pdf");
    for (std::size_t row : {1, 2})
        EXPECT_FALSE(worksheet.contains(Printed(sums[row][2]))) << sums[row][2].toStdString();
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

} // namespace
