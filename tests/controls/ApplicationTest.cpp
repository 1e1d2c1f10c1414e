/*
 * Checks form creation, the main form, error reporting, the run loop and termination on the
 * application object. A file-level pointer lets LoggedForm record its construction, its OnCreate
 * and its destruction into the fixture's log. SetUp points the pointer at the log, and TearDown
 * deletes the forms still among the application's components before clearing it.
 */
#include "tests/support/NullApplicationFixture.h"
#include "vcl/controls/Form.h"
#include "vcl/core/Exceptions.h"

namespace {

// A LoggedForm may only be made while this points at a log, between SetUp and TearDown.
std::vector<std::string>* events = nullptr;

class LoggedForm : public TForm {
public:
    explicit LoggedForm(TComponent* owner) : TForm(owner)
    {
        events->push_back("constructed");
        OnCreate = [](TObject*) { events->push_back("created"); };
    }
    ~LoggedForm() override { events->push_back("freed"); }
};

class ApplicationObject : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        events = &log;
    }

    void TearDown() override
    {
        // The loop runs over a copy, so a delete that changes Components does not disturb it.
        for (TComponent* form : std::vector<TComponent*>(Application->Components()))
            delete form;
        events = nullptr;
        ApplicationFixture::TearDown();
    }

    std::vector<std::string> log;
};

TEST_F(ApplicationObject, FirstFormCreatedIsTheMainForm)
{
    LoggedForm* main = nullptr;
    LoggedForm* other = nullptr;
    // CreateForm takes the pointer by reference and sets it to the new form.
    Application->CreateForm(main);
    Application->CreateForm(other);
    EXPECT_EQ(Application->MainForm(), main);
    EXPECT_EQ(main->Owner(), Application);
    // OnCreate runs inside CreateForm straight after the constructor, so each form logs both
    // events before the next form starts.
    EXPECT_EQ(log, (std::vector<std::string>{"constructed", "created", "constructed", "created"}));
}

TEST_F(ApplicationObject, ErrorInOnCreateIsShown)
{
    struct Failing : TForm {
        explicit Failing(TComponent* owner) : TForm(owner) { OnCreate = [](TObject*) { throw EZeroDivide(); }; }
    };
    Failing* failing = nullptr;
    Application->CreateForm(failing);
    // The form still exists after its OnCreate threw, and the error went to the report, not to the
    // caller.
    EXPECT_NE(failing, nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "0 による浮動小数点数除算.");
}

TEST_F(ApplicationObject, RunShowsTheMainFormUntilItClosesThenFreesTheForms)
{
    LoggedForm* main = nullptr;
    Application->CreateForm(main);
    main->SetWindowState(wsMaximized);
    bool shownMaximised = false;
    // The handler runs when Run shows the form; it records the native state, then closes the main
    // form, which ends Run.
    main->OnResize = [&](TObject*) {
        shownMaximised = NativeOf(*main).Visible && NativeOf(*main).State == nwsMaximized && main->WindowState() == wsMaximized;
        main->Close();
    };
    Application->Run();
    EXPECT_TRUE(shownMaximised);
    EXPECT_EQ(log, (std::vector<std::string>{"constructed", "created", "freed"}));
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(ApplicationObject, TerminateBeforeRunKeepsTheLoopFromStarting)
{
    LoggedForm* main = nullptr;
    Application->CreateForm(main);
    // After Terminate, Run frees the form without ever showing it, so no resize runs.
    Application->Terminate();
    Application->Run();
    EXPECT_EQ(log, (std::vector<std::string>{"constructed", "created", "freed"}));
}

// The user closes the main window from its frame: the loop ends there,
// before what was posted after it.
TEST_F(ApplicationObject, ClosingTheMainWindowEndsTheLoop)
{
    LoggedForm* main = nullptr;
    Application->CreateForm(main);
    bool hidden = false;
    bool ranAfterClose = false;
    main->OnResize = [&](TObject*) {
        // The task is posted before the close request, so it is queued ahead of it.
        Platform().Post([&] { ranAfterClose = true; });
        NativeOf(*main).Events.NativeCloseRequested();
        hidden = !NativeOf(*main).Visible;
    };
    Application->Run();
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(ranAfterClose);
    EXPECT_EQ(log, (std::vector<std::string>{"constructed", "created", "freed"}));
    // The task posted before the close is still queued after Run, and runs at the next event
    // processing.
    ProcessEvents();
    EXPECT_TRUE(ranAfterClose);
}

} // namespace
