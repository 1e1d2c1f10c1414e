/*
 * Answers a screen reader's request for an image window's accessible object. It wraps the system's
 * standard client object in a COM object that reports the image's description as its name and a
 * graphic as its role. Every other call goes to the standard object. The wrapper counts its own
 * references and releases the standard object when the last one goes.
 */
#include "vcl/platform/win32/ImageAccessible.h"

#include <oleacc.h>

#include <new>

namespace {

// True only for the object itself, not for one of its children.
bool IsSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's object does the rest: the place, the parent, the state,
// navigation and hit tests; IOleWindow gives the window without a walk up
// the parents.
class TImageAccessible final : public IAccessible, public IOleWindow {
public:
    // Takes over the single reference the caller holds on the standard object. The destructor
    // gives it back.
    TImageAccessible(IAccessible* standard, HWND window, std::shared_ptr<const std::wstring> description)
        : standard_(standard), window_(window), description_(std::move(description))
    {
    }
    TImageAccessible(const TImageAccessible&) = delete;
    TImageAccessible& operator=(const TImageAccessible&) = delete;

    // IUnknown and IDispatch are answered with the IAccessible pointer, so every request for
    // IUnknown yields the same address.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible))
            *object = static_cast<IAccessible*>(this);
        else if (id == __uuidof(IOleWindow))
            *object = static_cast<IOleWindow*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        // The asker owns the pointer it gets back, so it carries a reference of its own.
        AddRef();
        return S_OK;
    }
    // Interlocked operations keep the count exact when references are taken and dropped on several
    // threads.
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The result is copied before the object may delete itself, so nothing reads a member
        // afterwards.
        const auto left = static_cast<ULONG>(InterlockedDecrement(&references_));
        if (left == 0)
            delete this;
        return left;
    }

    // Gives the window held from creation, so clients need not walk up the parents to find it.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override
    {
        if (!window)
            return E_POINTER;
        *window = window_;
        return S_OK;
    }
    // No context help is offered.
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // The description names the object itself only when it is not empty. Children, and an image
    // without a description, keep the system's name.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (!IsSelf(child) || description_->empty())
            return standard_->get_accName(child, name);
        if (!name)
            return E_POINTER;
        *name = SysAllocStringLen(description_->data(), static_cast<UINT>(description_->size()));
        // SysAllocStringLen returns null when it cannot allocate, and that is reported as out of
        // memory.
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    // The object itself always reports the graphic role. Children keep the system's role.
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!IsSelf(child))
            return standard_->get_accRole(child, role);
        if (!role)
            return E_POINTER;
        // VariantInit clears the variant before it is filled.
        VariantInit(role);
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_GRAPHIC;
        return S_OK;
    }

    // The IDispatch methods go unchanged to the standard object.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override { return standard_->GetTypeInfo(index, locale, info); }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
        EXCEPINFO* exception, UINT* wrongArgument) override
    {
        return standard_->Invoke(member, id, locale, flags, parameters, result, exception, wrongArgument);
    }

    // Place, parent, children, state, selection, navigation and hit tests all come from the
    // standard object.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override { return standard_->get_accChild(child, object); }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override { return standard_->get_accValue(child, value); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override { return standard_->get_accDescription(child, text); }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override { return standard_->get_accState(child, state); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return standard_->get_accHelp(child, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override
    {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override { return standard_->get_accSelection(children); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override { return standard_->get_accDefaultAction(child, action); }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return standard_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override
    {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override { return standard_->accNavigate(direction, start, end); }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override { return standard_->accHitTest(x, y, child); }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return standard_->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return standard_->put_accName(child, name); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override { return standard_->put_accValue(child, value); }

private:
    // Private, so only Release can delete the object.
    ~TImageAccessible() { standard_->Release(); }

    IAccessible* standard_;
    HWND window_;
    // Shared, so the string stays alive as long as this object, however long a client keeps it.
    std::shared_ptr<const std::wstring> description_;
    // Starts at one for the reference ImageAccessibleObject holds while it builds the result.
    LONG references_ = 1;
};

} // namespace

// A failure from the system or from allocation comes back as the HRESULT itself, as WM_GETOBJECT
// expects.
LRESULT ImageAccessibleObject(HWND image, WPARAM wParam, std::shared_ptr<const std::wstring> description)
{
    IAccessible* standard = nullptr;
    const HRESULT made = CreateStdAccessibleObject(image, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard));
    if (FAILED(made))
        return made;
    // nothrow gives null instead of an exception inside the window procedure. The standard object
    // is then released, since nothing else holds it.
    auto* object = new (std::nothrow) TImageAccessible(standard, image, std::move(description));
    if (!object) {
        standard->Release();
        return E_OUTOFMEMORY;
    }
    // The result holds a reference of its own until the asker takes it.
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object));
    // Drops the creator's reference. If LresultFromObject failed, this deletes the wrapper and
    // releases the standard object with it.
    object->Release();
    return result;
}
