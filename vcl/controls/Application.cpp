#include "vcl/controls/Application.h"

#include "vcl/controls/Form.h"
#include "vcl/controls/PlatformStart.h"
#include "vcl/graphics/FontMap.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

TApplication instance;

void ShowErrorBox(const std::string& caption, const std::string& text)
{
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

// Beside the main form, without stopping it from being used.
void ShowWarningBox(QWidget* parent, const std::string& caption, const std::string& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

TApplication* Application = &instance;

TApplication::TApplication() : TComponent(nullptr)
{
}

TApplication::~TApplication() = default;

void TApplication::Initialize(int& argc, char** argv)
{
    if (!QApplication::instance()) {
        qtApplication_ = StartQtApplication(argc, argv);
        // A program that never runs the loop would otherwise free the Qt
        // application in static destruction, after Qt's own statics are
        // gone. Handlers registered now run before those are destroyed.
        static const bool finishAtExit = std::atexit([] { Application->Finish(); }) == 0;
        (void)finishAtExit;
    }
    // Only the main form's closing ends the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();
    title_ = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
    CheckFonts();
}

void TApplication::CheckFonts()
{
    if (fontsChecked_)
        return;
    fontsChecked_ = true;
    const auto missing = MissingSubstituteFaces();
    if (missing.empty())
        return;
    missingFonts_ = MissingFacesMessage(missing);
    std::fprintf(stderr, "%s: %s\n", title_.c_str(), missingFonts_.c_str());
}

void TApplication::AddForm(TForm* form)
{
    if (!mainForm_)
        mainForm_ = form;
    form->DoCreate();
}

void TApplication::Run()
{
    if (mainForm_ && !terminated_) {
        mainForm_->Show();
        if (!missingFonts_.empty())
            ShowWarningBox(mainForm_->Widget(), title_, std::exchange(missingFonts_, {}));
        running_ = true;
        QApplication::exec();
        running_ = false;
    }
    terminated_ = false;
    Finish();
}

void TApplication::Finish()
{
    mainForm_ = nullptr;
    DestroyComponents();
    qtApplication_.reset();
}

void TApplication::Terminate()
{
    terminated_ = true;
    // Quitting a loop that does not run would end the next one at once.
    if (running_)
        QCoreApplication::quit();
}

void TApplication::SetIconFile(const std::string& path)
{
    QApplication::setWindowIcon(QIcon(QString::fromStdString(path)));
}

void TApplication::SetClassName(const std::string& name)
{
    QCoreApplication::setApplicationName(QString::fromStdString(name));
    QGuiApplication::setDesktopFileName(QString::fromStdString(name));
}

void TApplication::HandleException(const std::exception& error)
{
    std::string text = error.what();
    if (!text.empty() && text.back() != '.')
        text += '.';
    if (errorBox_)
        errorBox_(title_, text);
    else
        ShowErrorBox(title_, text);
}

void TApplication::SetErrorBox(TErrorBox errorBox)
{
    errorBox_ = std::move(errorBox);
}

void DispatchEvent(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        Application->HandleException(error);
    }
}
