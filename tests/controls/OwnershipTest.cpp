#include "tests/support/NullApplicationFixture.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Image.h"
#include "vcl/controls/Panel.h"

#include <memory>

namespace {

using Log = std::vector<std::string>;

// Components that write their name into a log when they are destroyed.
template <typename Base>
class Logged : public Base {
public:
    Logged(TComponent* owner, std::string name, Log& log) : Base(owner), name_(std::move(name)), log_(log) {}
    ~Logged() override { log_.push_back(name_); }

private:
    std::string name_;
    Log& log_;
};

class Ownership : public ApplicationFixture {
protected:
    Log log;
};

TEST_F(Ownership, OwnerFreesWhatItOwnsLastCreatedFirst)
{
    auto* root = new Logged<TComponent>(nullptr, "root", log);
    new Logged<TComponent>(root, "a", log);
    auto* b = new Logged<TComponent>(root, "b", log);
    new Logged<TComponent>(b, "b1", log);
    new Logged<TComponent>(root, "c", log);
    delete root;
    EXPECT_EQ(log, (Log{"root", "c", "b", "b1", "a"}));
}

TEST_F(Ownership, ComponentFreedDirectlyLeavesItsOwner)
{
    auto* root = new Logged<TComponent>(nullptr, "root", log);
    auto* a = new Logged<TComponent>(root, "a", log);
    auto* b = new Logged<TComponent>(root, "b", log);
    delete a;
    EXPECT_EQ(root->Components(), (std::vector<TComponent*>{b}));
    delete root;
    EXPECT_EQ(log, (Log{"a", "root", "b"}));
}

// As in the program: the form owns its panel, the panel owns the image it
// shows; their native counterparts go with them.
TEST_F(Ownership, FormFreesPanelWithItsImage)
{
    const std::size_t natives = NullPlatform().Controls().size();
    auto* form = new Logged<TForm>(nullptr, "form", log);
    auto* panel = new Logged<TPanel>(form, "panel", log);
    panel->SetParent(form);
    auto* image = new Logged<TImage>(panel, "image", log);
    image->SetParent(panel);
    image->SetAlign(alClient);
    form->Show();
    ProcessEvents();
    ASSERT_EQ(NullPlatform().Controls().size(), natives + 3);
    delete form;
    EXPECT_EQ(log, (Log{"form", "panel", "image"}));
    EXPECT_EQ(NullPlatform().Controls().size(), natives);
}

// The button is created before the panel it sits on, so the form frees the
// panel first; the panel takes the button with it, and the form must not
// free it again.
TEST_F(Ownership, ChildOwnedByTheFormGoesWithItsParentOnce)
{
    auto* form = new Logged<TForm>(nullptr, "form", log);
    auto* button = new Logged<TButton>(form, "button", log);
    auto* panel = new Logged<TPanel>(form, "panel", log);
    panel->SetParent(form);
    button->SetParent(panel);
    delete form;
    EXPECT_EQ(log, (Log{"form", "panel", "button"}));
}

TEST_F(Ownership, FreedControlGivesItsRoomBack)
{
    TForm form(nullptr);
    form.SetClientWidth(300);
    form.SetClientHeight(200);
    auto* title = new TPanel(&form);
    title->SetParent(&form);
    title->SetHeight(40);
    title->SetAlign(alTop);
    auto* body = new TPanel(&form);
    body->SetParent(&form);
    body->SetAlign(alClient);
    ASSERT_EQ(body->BoundsRect(), (TRect{0, 40, 300, 200}));
    delete title;
    EXPECT_EQ(form.Controls(), (std::vector<TControl*>{body}));
    EXPECT_EQ(body->BoundsRect(), (TRect{0, 0, 300, 200}));
}

} // namespace
