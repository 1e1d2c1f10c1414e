#include "tests/app/FormMainFixture.h"
#include "tests/support/QtWidgetOf.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <limits>

namespace {

// Each error is raised by the program's own handlers from a state that no
// user action reaches, set directly; the real message box shows it and is
// answered with OK, and the program then takes the next key and press as
// usual once the state is put back.
class ErrorPath;

struct ErrorCase {
    const char* name;
    std::string text;
    void (*provoke)(ErrorPath&);
    void (*putBack)(ErrorPath&);
};

void PrintTo(const ErrorCase& error, std::ostream* out)
{
    *out << error.name;
}

class ErrorPath : public FormMainFixture, public ::testing::WithParamInterface<ErrorCase> {
public:
    struct Box {
        std::string caption;
        std::string text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };

    void SetUp() override
    {
        FormMainFixture::SetUp();
        Application->SetErrorBox(nullptr);
        // Whatever box opens is read and closed with OK, as the user would.
        QObject::connect(&answerer, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (!box || !box->isVisible())
                    continue;
                boxes.push_back({box->windowTitle().toStdString(), box->text().toStdString(), box->icon(), box->standardButtons()});
                box->button(QMessageBox::Ok)->click();
            }
        });
        answerer.start(10);
    }

    void TearDown() override
    {
        answerer.stop();
        FormMainFixture::TearDown();
    }

    TFormMain& Form() { return *form; }

    void Key(Qt::Key key) { Type(key); }

    // A mouse event on the drawing, Ctrl held on the press.
    void Press(QPoint at) { Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier); }
    void Move(QPoint at) { Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier); }
    void Release(QPoint at) { Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier); }

    QTimer answerer;
    std::vector<Box> boxes;
    double savedViewCenterX = 0.0;
    double savedTranslationX = 0.0;
};

constexpr double largest = std::numeric_limits<double>::max();

const ErrorCase errorCases[] = {
    // A drag whose last position lies as far from the pointer as 32 bits
    // can say.
    {"IntegerOverflow", "整数のオーバーフロー",
        [](ErrorPath& t) {
            t.Press({100, 100});
            t.Form().LastMouseX = std::numeric_limits<std::int32_t>::min() + 50;
            t.Move({200, 100});
        },
        [](ErrorPath& t) { t.Release({200, 100}); }},
    // A view centre whose pixel lies beyond 32 bits.
    {"RangeCheck", "範囲チェックエラー",
        [](ErrorPath& t) {
            t.savedViewCenterX = t.Form().ViewCenterX;
            t.Form().ViewCenterX = 1e9;
            t.Key(Qt::Key_Right);
        },
        [](ErrorPath& t) { t.Form().ViewCenterX = t.savedViewCenterX; }},
    // A zoom of nothing: a drag step that has not moved divides 0 by 0.
    {"InvalidOperation", "不正な浮動小数点数演算命令",
        [](ErrorPath& t) {
            t.Press({100, 100});
            t.Form().Image->Scale = 0;
            t.Move({100, 100});
        },
        [](ErrorPath& t) {
            t.Form().Image->Scale = 64;
            t.Release({100, 100});
        }},
    // The same zoom, and a drag step that has moved.
    {"DivisionByZero", "0 による浮動小数点数除算",
        [](ErrorPath& t) {
            t.Press({100, 100});
            t.Form().Image->Scale = 0;
            t.Move({130, 80});
        },
        [](ErrorPath& t) {
            t.Form().Image->Scale = 64;
            t.Release({130, 80});
        }},
    // A translation and a view centre each at the largest double: their sum
    // is none.
    {"FloatingPointOverflow", "浮動小数点数のオーバーフロー",
        [](ErrorPath& t) {
            t.savedViewCenterX = t.Form().ViewCenterX;
            t.savedTranslationX = t.Form().Image->Matrix[0][2];
            t.Form().ViewCenterX = largest;
            t.Form().Image->Matrix[0][2] = largest;
            t.Key(Qt::Key_Right);
        },
        [](ErrorPath& t) {
            t.Form().ViewCenterX = t.savedViewCenterX;
            t.Form().Image->Matrix[0][2] = t.savedTranslationX;
        }},
};

TEST_P(ErrorPath, ShowsTheMessageBoxAndTheProgramGoesOn)
{
    const ErrorCase& error = GetParam();
    const std::int32_t strips = form->StripCount;
    const TPoint origin = AxesOrigin();

    error.provoke(*this);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, error.text + ".");
    EXPECT_EQ(boxes[0].caption, "hardening_tests");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The error ended the handler before anything was redrawn.
    EXPECT_EQ(form->StripCount, strips);

    error.putBack(*this);
    Type(Qt::Key_Left);
    EXPECT_EQ(AxesOrigin().X - origin.X, 128);
    EXPECT_EQ(AxesOrigin().Y, origin.Y);
    EXPECT_EQ(form->StripCount, strips >= 128 ? 1 : 2 * strips + 1);

    const std::int32_t afterKey = form->StripCount;
    QTest::mouseClick(WidgetOf(*form->ButtonBegin), Qt::LeftButton);
    EXPECT_EQ(form->StripCount, afterKey >= 128 ? 1 : 2 * afterKey + 1);
    EXPECT_EQ(form->ButtonBegin->Caption(), form->StripCount <= 1 ? "始め" : "次");
    EXPECT_EQ(boxes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EachError, ErrorPath, ::testing::ValuesIn(errorCases),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

} // namespace
