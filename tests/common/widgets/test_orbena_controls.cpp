// The shared controls as Orbena's build draws and drives them: the tool-button style, the
// slider's keys, the trigger strip's marks, the caption and list colours, and the
// 43-minute time editor.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QSignalSpy>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QToolButton>

#include "support/ProfileKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/CompactTimeEdit.h"
#include "widgets/FocusSpinBox.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/OBListItemDelegate.h"
#include "widgets/OBSlider.h"
#include "widgets/SliderTriggerCtrl.h"
#include "widgets/TBButtonStyle.h"
#include "widgets/TimeWidget.h"
#include "widgets/TitleWnd.h"

namespace {

// Orbena's kind and skin `n` for the scope; Dravik's kind again afterwards.
struct COrbenaSkin {
    // The kind is set in the initialiser list and the skin loaded in the body, so UseTestSkin
    // already runs under Orbena's kind.
    explicit COrbenaSkin(int n) : kind(SOFT_ORBENA) { skin = UseTestSkin(n); }
    // The body clears the global before the members are destroyed, so the kind goes back when no
    // skin manager is set any more.
    ~COrbenaSkin() { pSkinManager = nullptr; }
    QRgb Color(int i) const { return Rgb(skin->m_listColors.at(i)); }
    ScopedSoftwareType kind;
    CSkinManager* skin;
};

// A 40-pixel tool button with a solid red 32-pixel icon, drawn by the style with `state`.
QImage StyledButton(QStyle::State state, bool icon = true)
{
    CTBButtonStyle style;
    QToolButton button;
    button.resize(40, 40);
    QStyleOptionToolButton option;
    option.initFrom(&button);
    option.rect = QRect(0, 0, 40, 40);
    // initFrom also fills in the rectangle and state of a button that was never shown, so both are
    // overwritten after it; only the bits passed in reach the style.
    option.state = state;
    option.iconSize = QSize(32, 32);
    option.subControls = QStyle::SC_ToolButton;
    if (icon) {
        QPixmap red(32, 32);
        red.fill(Qt::red);
        option.icon = QIcon(red);
    } else {
        option.text = QStringLiteral("T");
        option.toolButtonStyle = Qt::ToolButtonTextOnly;
    }
    QImage image(40, 40, QImage::Format_ARGB32);
    // Starting from transparent pixels lets the tests read alpha 0 as "nothing drawn here".
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style.drawComplexControl(QStyle::CC_ToolButton, &option, &painter, &button);
    return image;
}

} // namespace

TEST(OrbenaToolButtonStyle, HoverFillsTheInsetAndOnOutlinesIt)
{
    COrbenaSkin skin(1);
    const QImage hover = StyledButton(QStyle::State_Enabled | QStyle::State_MouseOver);
    EXPECT_EQ(hover.pixel(1, 1), skin.Color(6));
    EXPECT_EQ(hover.pixel(37, 37), skin.Color(6));
    EXPECT_EQ(qAlpha(hover.pixel(38, 38)), 0);
    EXPECT_EQ(qAlpha(hover.pixel(0, 0)), 0);
    // The 32-pixel icon is centred in 40 pixels, so it begins at (40 - 32) / 2 = 4.
    EXPECT_EQ(hover.pixel(4, 4), qRgb(255, 0, 0));

    // Pressed: the icon moves by (1, 1); fill and outline stay where they were.
    const QImage down =
        StyledButton(QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On);
    // The moved icon covers 5 to 36, which uncovers the fill at (4, 4).
    EXPECT_EQ(down.pixel(4, 4), skin.Color(6));
    EXPECT_EQ(down.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(down.pixel(36, 36), qRgb(255, 0, 0));
    for (QPoint p : {QPoint(1, 1), QPoint(37, 1), QPoint(1, 37), QPoint(37, 37), QPoint(20, 1)})
        EXPECT_EQ(down.pixel(p), skin.Color(8)) << p.x() << "," << p.y();
    const QImage plain = StyledButton(QStyle::State_Enabled);
    EXPECT_EQ(qAlpha(plain.pixel(2, 2)), 0) << "no fill without the mouse";
}

TEST(OrbenaToolButtonStyle, DisabledIconNotDarkenedInSkinTwo)
{
    QRgb dravik, orbena;
    {
        UseTestSkin(2);
        dravik = StyledButton(QStyle::State_None).pixel(20, 20);
    }
    {
        // Confined to this block: at its end the manager pointer is null and Orbena's kind is
        // gone, which the last comparison relies on.
        COrbenaSkin skin(2);
        orbena = StyledButton(QStyle::State_None).pixel(20, 20);
        const QImage on = StyledButton(QStyle::State_Enabled | QStyle::State_On);
        EXPECT_EQ(on.pixel(1, 1), skin.Color(8)) << "not Dravik's colour 15";
    }
    EXPECT_LT(QColor(dravik).lightness(), QColor(orbena).lightness());
    // This call runs without a skin manager and under the default kind. QColor drops the alpha and
    // rgb() returns it as 255, so equality also requires Orbena's pixel to be opaque.
    EXPECT_EQ(orbena, QColor(StyledButton(QStyle::State_None).pixel(20, 20)).rgb()) << "the icon's own disabled look";
    pSkinManager = nullptr;
}

TEST(OrbenaToolButtonStyle, NoIconIsTheBaseStyleAndAForeignOptionDrawsNothing)
{
    COrbenaSkin skin(1);
    const QImage text = StyledButton(QStyle::State_Enabled, false);
    bool ink = false;
    for (int y = 0; y < 40 && !ink; ++y)
        for (int x = 0; x < 40 && !ink; ++x)
            ink = qAlpha(text.pixel(x, y)) != 0;
    EXPECT_TRUE(ink) << "the base style draws the text button";

    CTBButtonStyle style;
    // A plain QStyleOptionComplex fails the cast to QStyleOptionToolButton, so the style has no
    // icon, text or sizes to work from and must leave the image untouched, here with a null widget
    // too.
    QStyleOptionComplex foreign;
    foreign.rect = QRect(0, 0, 40, 40);
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style.drawComplexControl(QStyle::CC_ToolButton, &foreign, &painter, nullptr);
    painter.end();
    EXPECT_FALSE(HasInk(image, image.rect()));
}

TEST(OrbenaSlider, PlusAndMinusStepByFiveArrowsGoToTheCompanion)
{
    ScopedSoftwareType kind(SOFT_ORBENA);
    QWidget window;
    auto* level = new COBSlider(Qt::Vertical, &window);
    auto* pan = new COBSlider(Qt::Horizontal, &window);
    for (COBSlider* s : {level, pan})
        s->setRange(0, 255);
    window.show();
    level->setFocus();
    // Chosen so that a step of 5 overshoots: 253 + 5 is held at the maximum of 255, and minus then
    // gives 250.
    level->setValue(253);
    QTest::keyClick(level, Qt::Key_Plus);
    EXPECT_EQ(level->value(), 255);
    QTest::keyClick(level, Qt::Key_Minus);
    EXPECT_EQ(level->value(), 250);

    // Without a companion the arrows move this slider as any slider.
    QTest::keyClick(level, Qt::Key_Up);
    EXPECT_EQ(level->value(), 251);
    QTest::keyClick(level, Qt::Key_Right);
    EXPECT_EQ(level->value(), 252);

    // With the companion set, an arrow sent to the vertical slider changes the horizontal one and
    // passes it the focus, while the vertical value stays at 252.
    level->m_pHSlider = pan;
    pan->setValue(100);
    QTest::keyClick(level, Qt::Key_Right);
    EXPECT_EQ(level->value(), 252);
    EXPECT_EQ(pan->value(), 101);
    EXPECT_EQ(window.focusWidget(), pan);
    // The key is sent to the vertical slider directly although the focus has moved, and it is
    // still passed on: 101 goes back to 100.
    QTest::keyClick(level, Qt::Key_Left);
    EXPECT_EQ(pan->value(), 100);
}

TEST(DravikSlider, KeysStayThePlainSliders)
{
    COBSlider slider(Qt::Horizontal);
    slider.setRange(0, 255);
    slider.setValue(100);
    QTest::keyClick(&slider, Qt::Key_Plus);
    EXPECT_EQ(slider.value(), 100);
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(slider.value(), 101);
}

TEST(OrbenaSliderTriggerCtrl, MarksAreIcons34And35)
{
    COrbenaSkin skin(1);
    const QImage dmx = skin.skin->m_listIcons16.at(34).toImage();
    const QImage midi = skin.skin->m_listIcons16.at(35).toImage();
    // A lone 16-pixel mark is centred: x = (60 - 16) / 2 = 22, y = (20 - 16) / 2 = 2. With both,
    // DMX goes 4 pixels from the left and MIDI to 39.
    const struct { bool midi, dmx; QList<QPair<QImage, QPoint>> shown; } rows[] = {
        {true, false, {{midi, {22, 2}}}},
        {false, true, {{dmx, {22, 2}}}},
        {true, true, {{dmx, {4, 2}}, {midi, {39, 2}}}},
    };
    for (const auto& r : rows) {
        CSliderTriggerCtrl ctrl;
        ctrl.resize(60, 20);
        ctrl.m_bMidi = r.midi;
        ctrl.m_bDmx = r.dmx;
        const QImage image = PaintedPixels(&ctrl);
        for (const auto& picture : r.shown)
            EXPECT_TRUE(ShowsPicture(image, picture.first, picture.second)) << r.midi << r.dmx;
    }
    CSliderTriggerCtrl none;
    none.resize(60, 20);
    QPalette palette = none.palette();
    // An unusual text colour tells the ink of the dots from the face and the frame; the tolerance
    // of 40 below admits smoothed edges of the glyphs.
    palette.setColor(QPalette::WindowText, QColor(1, 2, 250));
    none.setPalette(palette);
    const QImage image = PaintedPixels(&none);
    int dots = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            dots += Near(image.pixel(x, y), qRgb(1, 2, 250), 40);
    EXPECT_GT(dots, 0) << "\"...\" in the widget's text colour";
    EXPECT_FALSE(ShowsPicture(image, dmx, {22, 2}));
    EXPECT_EQ(none.height(), 20);
    EXPECT_EQ(image.pixel(0, 10), skin.Color(9)) << "framed by default";

    CSliderTriggerCtrl bare(false, nullptr);
    bare.resize(60, 20);
    EXPECT_NE(PaintedPixels(&bare).pixel(0, 10), skin.Color(9));
}

TEST(OrbenaCaptionsAndLists, TakeOrbenasColourNumbers)
{
    for (int n : {1, 2}) {
        COrbenaSkin skin(n);
        CTitleWnd title(QStringLiteral("Scenes"));
        title.resize(120, 20);
        const QImage strip = PaintedPixels(&title);
        EXPECT_EQ(strip.pixel(0, 0), skin.Color(9));
        EXPECT_EQ(strip.pixel(3, 10), skin.Color(3));

        QListWidget list;
        // setItemDelegate takes no ownership, so the list is given as the delegate's parent to
        // have it deleted.
        list.setItemDelegate(new COBListItemDelegate(&list));
        list.addItems({"one", "two"});
        list.resize(160, 80);
        list.show();
        list.setCurrentRow(1);
        const QRect selected = list.visualItemRect(list.item(1));
        EXPECT_EQ(Grabbed(list.viewport()).pixel(selected.left() + 3, selected.center().y()), skin.Color(12)) << n;
    }
}

TEST(OrbenaTimeEdit, MinutesStopAt43AndMillisecondsInStepsOf40)
{
    CMSMsTimeEdit edit(nullptr, true);
    EXPECT_EQ(edit.Box(0)->maximum(), 43);
    EXPECT_EQ(CMSMsTimeEdit().Box(0)->maximum(), 59);
    QSignalSpy spy(&edit, &CCompactTimeEdit::timeChanged);
    // The highest time, 43:59.960, is 2639960 ms or 65999 steps of 40. A step up from it must not
    // go beyond.
    edit.setTime(43 * 60000 + 59 * 1000 + 960);
    edit.UpdateFocus(0);
    edit.OnTimeUp();
    EXPECT_LE(edit.time(), 43 * 60000 + 59 * 1000 + 960);
    // Typed as a user types: finishing rounds down to the 40 ms grid (the box refuses a
    // digit that would take it past 960).
    for (const auto& r : {qMakePair(QStringLiteral("959"), 920), qMakePair(QStringLiteral("50"), 40),
                          qMakePair(QStringLiteral("975"), 80)}) {
        edit.setTime(0);
        CFocusSpinBox* ms = edit.Box(2);
        ms->selectAll();
        QTest::keyClicks(ms, r.first);
        // Return finishes the entry: 959 gives 23 * 40 = 920; for 975 the 5 is refused, leaving
        // 97, which gives 2 * 40 = 80.
        QTest::keyClick(ms, Qt::Key_Return);
        EXPECT_EQ(ms->value(), r.second) << r.first.toStdString();
        EXPECT_EQ(edit.time() % 40, 0);
    }
    // The spy has listened since before the first setTime, so times signalled in the middle of
    // typing must lie on the grid as well.
    for (const QList<QVariant>& call : spy)
        EXPECT_EQ(call.at(0).toInt() % 40, 0);
    // 83456 ms is 1 minute, 23 seconds and 456 ms; the last field counts hundredths and truncates,
    // 456 / 10 = 45.
    EXPECT_EQ(CTimeWidget::FormatTime(83456), QStringLiteral("01:23:45"));
}
