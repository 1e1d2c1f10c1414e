/*
 * Checks the accessible object of a native image from inside the process. Each test builds a shown
 * window holding an image with a description and waits for its first exposure. The tests then ask
 * for the image's client object. Its name must follow each new description, even on an object
 * fetched before the change. Its role must be a graphic, and its location and window must be the
 * image's own. Each new description must raise a name-change event, which a WinEvent hook gathers
 * into nameChanges while the loop runs.
 */
#include "tests/windows/platform/Win32Fixture.h"

#include "vcl/platform/win32/WideString.h"

#include <oleacc.h>
#include <wrl/client.h>

namespace {

using Microsoft::WRL::ComPtr;

// A VT_I4 VARIANT holding CHILDID_SELF names the object itself rather than one of its children.
VARIANT Self()
{
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

std::string NameOf(IAccessible& object)
{
    BSTR name = nullptr;
    const HRESULT result = object.get_accName(Self(), &name);
    EXPECT_EQ(result, S_OK);
    // The BSTR is read with its stored length. A null name gives an empty string.
    std::string text = name ? Utf8(std::wstring(name, SysStringLen(name))) : "";
    SysFreeString(name);
    return text;
}

struct TNameChange {
    HWND window;
    LONG object;
    LONG child;
};
// Filled by RecordNameChange and cleared by the test before each change it waits for.
std::vector<TNameChange> nameChanges;

void CALLBACK RecordNameChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    nameChanges.push_back({window, object, child});
}

// The image's accessible object as a screen reader asks for it, from inside
// the process: Wine hands no accessible object to another one.
class Win32ImageAccessible : public Win32Fixture {
protected:
    void SetUp() override
    {
        window = Platform().MakeWindow(events);
        window->SetBounds({50, 50, 450, 350});
        image = Platform().MakeImage(*window, events);
        image->SetBounds({10, 20, 210, 170});
        image->SetVisible(true);
        image->SetDescription("短冊 7 本");
        window->Show(nwsNormal);
        // Waiting for the exposure makes sure the image's window is shown before any accessible
        // object is asked for.
        ASSERT_TRUE(RunUntil([&] { return events.exposed > 0; }));
    }

    ComPtr<IAccessible> Accessible() const
    {
        ComPtr<IAccessible> object;
        // OBJID_CLIENT asks for the object of the image window's client area.
        EXPECT_EQ(AccessibleObjectFromWindow(HandleOf(*image), OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(object.GetAddressOf())), S_OK);
        return object;
    }

    TRecordedEvents events;
    std::unique_ptr<TNativeWindow> window;
    std::unique_ptr<TNativeImage> image;
};

TEST_F(Win32ImageAccessible, TheDescriptionIsTheNameOfAGraphicAndAKeptObjectReadsEachNewOne)
{
    // Fetched before the description changes, so the second name read shows that the object reads
    // the description at each call instead of keeping the first one.
    const ComPtr<IAccessible> kept = Accessible();
    ASSERT_TRUE(kept);
    EXPECT_EQ(NameOf(*kept.Get()), "短冊 7 本");
    VARIANT role;
    ASSERT_EQ(kept->get_accRole(Self(), &role), S_OK);
    EXPECT_EQ(role.vt, VT_I4);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_GRAPHIC);

    image->SetDescription("短冊 15 本");
    EXPECT_EQ(NameOf(*kept.Get()), "短冊 15 本");
    const ComPtr<IAccessible> asked = Accessible();
    ASSERT_TRUE(asked);
    EXPECT_EQ(NameOf(*asked.Get()), "短冊 15 本");
}

// The rest is the system's object of the window: its place on the screen
// and the window it stands for.
TEST_F(Win32ImageAccessible, ThePlaceAndTheWindowAreTheImages)
{
    const ComPtr<IAccessible> object = Accessible();
    ASSERT_TRUE(object);
    LONG left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(object->accLocation(&left, &top, &width, &height, Self()), S_OK);
    RECT client;
    GetClientRect(HandleOf(*image), &client);
    // With two points, MapWindowPoints turns the client rectangle into screen coordinates, the
    // frame accLocation reports in.
    MapWindowPoints(HandleOf(*image), nullptr, reinterpret_cast<POINT*>(&client), 2);
    EXPECT_EQ((TRect{left, top, left + width, top + height}), (TRect{client.left, client.top, client.right, client.bottom}));
    HWND found = nullptr;
    EXPECT_EQ(WindowFromAccessibleObject(object.Get(), &found), S_OK);
    EXPECT_EQ(found, HandleOf(*image));
}

TEST_F(Win32ImageAccessible, EachNewDescriptionIsToldAsANameChangeOfTheClientArea)
{
    nameChanges.clear();
    // Only name changes from this process are hooked. Out of context, the callback arrives through
    // the message queue, which is why the test waits with RunUntil instead of reading nameChanges
    // at once.
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, RecordNameChange, GetCurrentProcessId(),
        0, WINEVENT_OUTOFCONTEXT);
    ASSERT_TRUE(hook);
    const auto told = [&] {
        for (const TNameChange& change : nameChanges)
            if (change.window == HandleOf(*image) && change.object == OBJID_CLIENT && change.child == CHILDID_SELF)
                return true;
        return false;
    };
    image->SetDescription("短冊 15 本");
    EXPECT_TRUE(RunUntil(told, TDuration(2000)));
    // Clearing the list means the second description must raise a name change of its own.
    nameChanges.clear();
    image->SetDescription("短冊 31 本");
    EXPECT_TRUE(RunUntil(told, TDuration(2000)));
    UnhookWinEvent(hook);
}

} // namespace
