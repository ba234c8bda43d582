#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include "support/windows/PaintEventsKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/FaderBackground.h"
#include "widgets/FaderValueBox.h"
#include "widgets/KeptPainter.h"

// A fader's number box: painted from pictures, it must look as the spin box it stands for,
// and edit as that spin box did, through the one spin box the boxes share.
namespace {

// A coloured parent, so that what the box leaves transparent shows, as on a fader's face.
struct SBoxOnFace
{
    explicit SBoxOnFace(QWidget* box)
    {
        face.setAutoFillBackground(true);
        QPalette palette = face.palette();
        palette.setColor(QPalette::Window, QColor(120, 60, 200));
        face.setPalette(palette);
        auto* layout = new QHBoxLayout(&face);
        layout->setContentsMargins(3, 3, 3, 3);
        box->setParent(&face);
        layout->addWidget(box);
        face.resize(70, 40);
    }
    QImage Rendered()
    {
        QImage image(face.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        face.render(&image);
        return image;
    }
    QWidget face;
};

template <class Box>
void SetUpBox(Box* box, int value, bool enabled)
{
    box->setFrame(false);
    box->setRange(0, 255);
    box->setAlignment(Qt::AlignLeft);
    box->setFixedWidth(52);
    box->setValue(value);
    box->setEnabled(enabled);
}

} // namespace

TEST(FaderValueBox, LooksAsTheSpinBoxItStandsFor)
{
    UseTestSkin(1);
    for (const bool enabled : {true, false}) {
        for (const int value : {0, 7, 99, 128, 255, 7}) {
            SCOPED_TRACE(testing::Message() << value << (enabled ? " enabled" : " disabled"));
            auto* box = new CFaderValueBox();
            SetUpBox(box, value, enabled);
            SBoxOnFace boxed(box);
            auto* spin = new QSpinBox();
            SetUpBox(spin, value, enabled);
            SBoxOnFace spun(spin);
            EXPECT_EQ(spin->sizeHint(), box->sizeHint());
            EXPECT_EQ(spun.Rendered(), boxed.Rendered());
        }
    }
}

namespace {

// Two boxes and a line edit after them in the focus chain, in an active window.
class FaderValueEditing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        auto* layout = new QHBoxLayout(&window);
        for (CFaderValueBox* box : {&first, &second}) {
            box->setParent(&window);
            SetUpBox(box, 10, true);
            layout->addWidget(box);
        }
        after.setParent(&window);
        layout->addWidget(&after);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override { window.hide(); }

    QWidget window;
    CFaderValueBox first;
    CFaderValueBox second;
    QLineEdit after;
};

} // namespace

TEST_F(FaderValueEditing, ClickTypeWheelAndTab)
{
    QSignalSpy changes(&first, &CFaderValueBox::valueChanged);
    QTest::mouseClick(&first, Qt::LeftButton, Qt::NoModifier, QPoint(10, first.height() / 2));
    QSpinBox* editor = first.Editor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(first.rect(), editor->geometry());
    EXPECT_EQ(editor, QApplication::focusWidget());
    EXPECT_EQ(10, editor->value());

    // Typed as into a spin box: each accepted value is the box's, at once.
    editor->selectAll();
    QTest::keyClicks(editor, "123");
    EXPECT_EQ(123, first.value());
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(123, changes.last().at(0).toInt());
    // A value set from outside while editing shows in the editor, without an echo.
    changes.clear();
    QSignalSpy edits(editor, QOverload<int>::of(&QSpinBox::valueChanged));
    first.setValue(140);
    EXPECT_EQ(140, editor->value());
    EXPECT_TRUE(edits.isEmpty());
    EXPECT_EQ(1, changes.size());

    // The wheel over the other box steps it by one and moves the editor there.
    QSignalSpy secondChanges(&second, &CFaderValueBox::valueChanged);
    const QPoint at(10, second.height() / 2);
    QWheelEvent wheel(at, second.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&second, &wheel);
    EXPECT_EQ(11, second.value());
    EXPECT_EQ(1, secondChanges.size());
    EXPECT_FALSE(first.Editor());
    EXPECT_EQ(140, first.value());
    ASSERT_TRUE(second.Editor());

    // Tab goes on from the box's place; the editor leaves and the box shows its value.
    second.Editor()->setFocus();
    QTest::keyClick(second.Editor(), Qt::Key_Tab);
    EXPECT_EQ(&after, QApplication::focusWidget());
    EXPECT_FALSE(second.Editor());
    // Back-tab into the box opens the editor on it again.
    QTest::keyClick(&after, Qt::Key_Backtab);
    ASSERT_TRUE(second.Editor());
    EXPECT_EQ(second.Editor(), QApplication::focusWidget());
    QTest::keyClick(second.Editor(), Qt::Key_Backtab);
    ASSERT_TRUE(first.Editor());
    EXPECT_EQ(first.Editor(), QApplication::focusWidget());

    // A disabled box gives its editor up.
    first.setEnabled(false);
    EXPECT_FALSE(first.Editor());
}

TEST_F(FaderValueEditing, TheEditorGoesWithItsBox)
{
    auto* box = new CFaderValueBox(&window);
    SetUpBox(box, 5, true);
    box->show();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(box->Editor());
    delete box;
    // A new editor for the next box.
    QTest::mouseClick(&first, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(first.Editor());
    first.Editor()->selectAll();
    QTest::keyClicks(first.Editor(), "9");
    EXPECT_EQ(9, first.value());
}

// A key the editor leaves goes on to the box's parents once, as a spin box's would: Enter
// takes the typed value and reaches the window, whether the key went to the editor or to
// the box (never back from the box to the editor, round and round).
TEST_F(FaderValueEditing, KeysTheEditorLeavesGoOnToTheParentsOnce)
{
    struct SKeys : QObject
    {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::KeyPress ? 1 : 0;
            return false;
        }
    } keys;
    window.installEventFilter(&keys);
    QSignalSpy changes(&first, &CFaderValueBox::valueChanged);
    first.selectAll();
    ASSERT_TRUE(first.Editor());
    QTest::keyClicks(first.Editor(), "77");
    QTest::keyClick(first.Editor(), Qt::Key_Enter);
    EXPECT_EQ(1, keys.count);
    QTest::keyClick(&first, Qt::Key_Escape);
    EXPECT_EQ(2, keys.count);
    QTest::keyClicks(&first, "8");
    QTest::keyClick(&first, Qt::Key_Return);
    EXPECT_EQ(3, keys.count);
    EXPECT_EQ(8, first.value());
    ASSERT_TRUE(first.Editor());
    EXPECT_EQ("8", first.Editor()->text());
    ASSERT_EQ(3, changes.size());
    EXPECT_EQ(7, changes.at(0).at(0).toInt());
    EXPECT_EQ(77, changes.at(1).at(0).toInt());
    EXPECT_EQ(8, changes.at(2).at(0).toInt());
}

// A range set while the box edits (a percent display switched from a button that takes no
// focus) is the editor's range too: the editor takes no value the box does not show.
TEST_F(FaderValueEditing, ARangeSetWhileEditingIsTheEditorsRange)
{
    first.setValue(200);
    first.selectAll();
    QSpinBox* editor = first.Editor();
    ASSERT_TRUE(editor);
    first.setRange(0, 100);
    EXPECT_EQ(100, first.value());
    EXPECT_EQ(100, editor->maximum());
    EXPECT_EQ(100, editor->value());
    editor->selectAll();
    QTest::keyClicks(editor, "250");
    EXPECT_EQ(first.value(), editor->value());
    EXPECT_EQ(QString::number(first.value()), editor->text());

    // Widened again, the editor reaches the whole range.
    first.setRange(0, 255);
    EXPECT_EQ(255, editor->maximum());
    editor->selectAll();
    QTest::keyClicks(editor, "250");
    EXPECT_EQ(250, first.value());
    EXPECT_EQ(250, editor->value());
}

namespace {

// A fader face with a box on it: the face draws the box, but while it edits.
class CFace : public QWidget
{
public:
    CFace()
    {
        SetUpBox(box, 42, true);
        box->move(4, 4);
        box->resize(box->sizeHint().width(), box->sizeHint().height());
        box->SetBackdrop(&background);
        background.SetOpaque(*this, {box});
        resize(80, 60);
    }
    void paintEvent(QPaintEvent* event) override
    {
        background.Paint(*this, *event, QColor(200, 100, 50), QColor(20, 40, 160), Qt::black, box->geometry());
        background.SetOpaque(*this, {box});
    }
    CFaderBackground background;
    CFaderValueBox* box = new CFaderValueBox(this);
};

} // namespace

// The face draws the box on itself; while the box edits, the box paints the face under the
// editor itself, as an opaque widget. Both show what a whole rendering shows.
TEST(FaderValueBox, PaintsTheFaceUnderItAndUnderTheEditor)
{
    UseTestSkin(1);
    CFace face;
    face.setAttribute(Qt::WA_ShowWithoutActivating);
    face.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&face));
    // The window's first focus may have gone to the box, opening its editor.
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    ASSERT_FALSE(face.box->Editor());
    ASSERT_TRUE(CFaderBackground::OnFace(*face.box));
    // Rendered on white: what the box left unpainted would show white here, and the
    // screen's backing store there.
    const auto rendered = [&] {
        QImage image(face.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        face.render(&image);
        return image;
    };
    face.box->setValue(200);
    QImage shown = OnScreen(&face);
    EXPECT_EQ(rendered(), shown);
    QTest::mouseClick(face.box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(face.box->Editor());
    EXPECT_FALSE(CFaderBackground::OnFace(*face.box));
    EXPECT_TRUE(face.box->testAttribute(Qt::WA_OpaquePaintEvent));
    shown = OnScreen(&face);
    EXPECT_EQ(rendered(), shown);
    // Back on the face when the editor leaves.
    face.box->Editor()->clearFocus();
    EXPECT_FALSE(face.box->Editor());
    EXPECT_TRUE(CFaderBackground::OnFace(*face.box));
    shown = OnScreen(&face);
    EXPECT_EQ(rendered(), shown);
}

// The fader widgets repaint with one kept painter: a widget painted while it is open (a
// picture rendered within a paint) gets a painter of its own, and both draw what they
// should.
namespace {

class CKeptPainterWidget : public QWidget
{
public:
    CKeptPainterWidget(QColor color, QWidget* inner) : m_color(color), m_pInner(inner) { resize(20, 20); }
    QImage innerPicture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        CKeptPainter kept(this);
        QPainter& painter = kept;
        if (m_pInner) {
            innerPicture = QImage(m_pInner->size(), QImage::Format_ARGB32_Premultiplied);
            innerPicture.fill(Qt::black);
            m_pInner->render(&innerPicture);
        }
        painter.fillRect(rect(), m_color);
    }

private:
    QColor m_color;
    QWidget* m_pInner;
};

} // namespace

TEST(KeptPainter, APaintWithinAPaintGetsItsOwn)
{
    CKeptPainterWidget inner(Qt::red, nullptr);
    CKeptPainterWidget outer(Qt::blue, &inner);
    for (int round = 0; round < 2; ++round) {
        QImage image(outer.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        outer.render(&image);
        EXPECT_EQ(QColor(Qt::blue).rgb(), image.pixel(10, 10)) << round;
        EXPECT_EQ(QColor(Qt::red).rgb(), outer.innerPicture.pixel(10, 10)) << round;
    }
}
