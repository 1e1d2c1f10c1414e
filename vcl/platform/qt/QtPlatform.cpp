/*
 * Runs the layer on Qt Widgets. Start makes or reuses the Qt application and checks the font
 * substitutes. The Make functions build native controls as child widgets of their parent control's
 * widget. Run, Post and Quit drive Qt's event loop, and one platform object, reached through
 * Platform(), lasts for the whole program.
 */
#include "vcl/platform/qt/QtPlatform.h"

#include "vcl/platform/qt/FontMap.h"
#include "vcl/platform/qt/PlatformStart.h"
#include "vcl/platform/qt/QtButton.h"
#include "vcl/platform/qt/QtImage.h"
#include "vcl/platform/qt/QtPanel.h"
#include "vcl/platform/qt/QtWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>

namespace {

QWidget* WidgetOf(TNativeControl& control)
{
    // Every Qt control holds its widget through TQtWidgetHolder; a control of any other kind makes
    // this reference cast throw std::bad_cast.
    return dynamic_cast<TQtWidgetHolder&>(control).Widget();
}

} // namespace

TQtPlatform::TQtPlatform() = default;

TQtPlatform::~TQtPlatform() = default;

std::string TQtPlatform::Start(int& argc, char** argv)
{
    // An application made elsewhere is left to its maker, so application_ stays empty and Finish
    // frees nothing.
    if (!QApplication::instance())
        application_ = StartQtApplication(argc, argv);
    // Only the main form's closing ends the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();
    const auto missing = MissingSubstituteFaces();
    return missing.empty() ? std::string() : MissingFacesMessage(missing);
}

void TQtPlatform::Finish()
{
    application_.reset();
}

std::string TQtPlatform::ProgramName() const
{
    // This is the executable's file name without its last suffix: a path ending in app.bin gives
    // app.
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

void TQtPlatform::SetIcon(const std::string& path)
{
    QApplication::setWindowIcon(QIcon(QString::fromStdString(path)));
}

void TQtPlatform::SetClassName(const std::string& name)
{
    QCoreApplication::setApplicationName(QString::fromStdString(name));
    QGuiApplication::setDesktopFileName(QString::fromStdString(name));
}

std::unique_ptr<TNativeWindow> TQtPlatform::MakeWindow(TNativeEvents& events)
{
    return std::make_unique<TQtWindow>(events);
}

std::unique_ptr<TNativePanel> TQtPlatform::MakePanel(TNativeControl& parent, TNativeEvents&)
{
    return std::make_unique<TQtPanel>(WidgetOf(parent));
}

std::unique_ptr<TNativeButton> TQtPlatform::MakeButton(TNativeControl& parent, TNativeEvents& events)
{
    return std::make_unique<TQtButton>(WidgetOf(parent), events);
}

std::unique_ptr<TNativeImage> TQtPlatform::MakeImage(TNativeControl& parent, TNativeEvents& events)
{
    return std::make_unique<TQtImage>(WidgetOf(parent), events);
}

void TQtPlatform::ShowMessage(TNativeControl* owner, const std::string& caption, const std::string& text, TMessageIcon icon, bool modal)
{
    // Only miStop shows the critical icon; every other icon shows as a warning.
    const QMessageBox::Icon shown = icon == miStop ? QMessageBox::Critical : QMessageBox::Warning;
    if (modal) {
        QMessageBox box(shown, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok);
        box.exec();
        return;
    }
    // Beside the window, without stopping it from being used.
    auto* box = new QMessageBox(shown, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
        owner ? WidgetOf(*owner) : nullptr);
    // The non-modal box owns itself and is freed when it is closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TQtPlatform::Post(std::function<void()> call)
{
    // Queued to the application object, the call runs later from the event loop, never inside Post
    // itself.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

void TQtPlatform::Run()
{
    QApplication::exec();
}

void TQtPlatform::Quit()
{
    QCoreApplication::quit();
}

TPlatform& Platform()
{
    // It is made on the first call and kept until the program ends.
    static TQtPlatform platform;
    return platform;
}

TTextEngine& PlatformTextEngine()
{
    return Platform().Text();
}
