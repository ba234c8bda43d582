/*
 * Checks what the page grid paints, piece by piece. Most checks draw through Record onto a device
 * that notes each text and picture, then compare texts, picture names and positions; the flat skin
 * lets a picture be named by its sheet and entry. Where stretching or overpainting matters, the
 * grid is painted into a QImage and single pixels are compared with the skin's colours. The tests
 * add their scenes, buttons or effects first, then call SetCurPage or SetEffectMode, and read the
 * grid's rectangles by index after that.
 */
#include <QPainter>

#include "effects/PresetEffect.h"
#include "support/windows/FlatSkinKit.h"
#include "support/windows/PageWndKit.h"
#include "support/windows/RecordingPaintDevice.h"

namespace {

class PageWndDraw : public PageWndTest
{
protected:
    void SetUp() override
    {
        PageWndTest::SetUp();
        page = AddPage(0);
    }
    // The calls of `draw` on the recording device.
    template <typename F>
    QList<SPaintCall> Record(F draw)
    {
        {
            // The inner block ends the painter before Take reads the device, so the record is
            // complete.
            QPainter painter(&device);
            draw(&painter);
        }
        return device.Take();
    }
    // Keeps the order of painting, so comparing the whole list also checks the order and that
    // nothing else was written.
    QStringList Texts(const QList<SPaintCall>& calls) const
    {
        QStringList texts;
        for (const SPaintCall& call : calls)
            if (call.text)
                texts << call.string;
        return texts;
    }
    // Pictures as "name@x,y".
    QStringList Pictures(const QList<SPaintCall>& calls) const
    {
        // The name is the sheet and the entry, as in "icon16 109@6,40". The position is the top
        // left corner; the size is left out.
        QStringList pictures;
        for (const SPaintCall& call : calls)
            if (!call.text)
                pictures << QStringLiteral("%1@%2,%3").arg(skin.NameOf(call.pixmap)).arg(call.rect.x()).arg(call.rect.y());
        return pictures;
    }
    // Finds the first call that painted exactly this text, or null. The pointer leads into the
    // list passed in, so that list must be a named variable that outlives it.
    const SPaintCall* Text(const QList<SPaintCall>& calls, const QString& text) const
    {
        for (const SPaintCall& call : calls)
            if (call.text && call.string == text)
                return &call;
        return nullptr;
    }

    CFlatSkin skin;
    CRecordingPaintDevice device;
    CPage* page = nullptr;
};

TEST_F(PageWndDraw, SceneWithoutInformationShowsOnlyItsBackground)
{
    CScene* scene = AddScene(page, "Quiet", 0, 0);
    scene->displayInfos = false;
    // A shortcut and, below, a running time are set so that there is information to leave out.
    scene->trigger.strShortCut = "Q";
    grid->SetCurPage(page);
    for (bool playing : {false, true}) {
        scene->sceneTime = 5000;
        const QList<SPaintCall> calls = Record([&](QPainter* p) {
            grid->DrawScene(p, 0, playing);
            grid->DrawCurTime(p, 0);
        });
        EXPECT_TRUE(Texts(calls).isEmpty()) << playing;
        // Piece 1 is the idle background and piece 3 the playing one.
        EXPECT_EQ(Pictures(calls), QStringList{playing ? "piece 3@0,0" : "piece 1@0,0"});
    }
}

TEST_F(PageWndDraw, OneCellSceneNameIsCutBeforeItsTime)
{
    CScene* scene = AddScene(page, "A very long scene name that cannot fit", 1, 1);
    grid->SetCurPage(page);
    const QRect name = grid->listNameRects.at(0);
    QRect time;
    // The time rectangle is worked out from the name rectangle, so both belong to the same button.
    grid->GetTimeRect(name, time);
    const QList<SPaintCall> calls = Record([&](QPainter* p) { grid->DrawScene(p, 0, false); });
    const SPaintCall* text = Text(calls, scene->name);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->rect.x(), name.left() + 2);
    // The name is clipped 58 pixels short of the right edge to leave room for the time.
    // QRect::right() is the last pixel inside, hence the + 1: a right() of 139 gives a clip edge
    // at 82.
    EXPECT_EQ(text->clip.right(), name.right() - 58 + 1);
    // Not playing: the length, right-aligned in the time rectangle.
    const SPaintCall* length = Text(calls, CPageWnd::FormatTime(scene->loopLen));
    ASSERT_TRUE(length);
    EXPECT_NEAR(length->rect.right(), time.right() + 1, 1.0);

    // 61234 ms is 1 minute, 1 second and 234 ms; the last field counts hundredths and drops the
    // rest, giving 23.
    EXPECT_EQ(CPageWnd::FormatTime(61234), "01:01:23");
    grid->StartPlayingScene(page, scene);
    scene->sceneTime = 61234;
    const QList<SPaintCall> playing = Record([&](QPainter* p) {
        grid->DrawScene(p, 0, true);
        grid->DrawCurTime(p, 0);
    });
    // DrawScene writes the name and the loop mark and DrawCurTime adds the time. The full list
    // shows that the length is not written underneath while the scene plays.
    EXPECT_EQ(Texts(playing), (QStringList{scene->name, "oo", "01:01:23"}));
    EXPECT_NEAR(Text(playing, "01:01:23")->rect.right(), time.right() + 1, 1.0);
}

TEST_F(PageWndDraw, LoopCountAndBottomMarks)
{
    // Keeps its default loop count, which is shown as "oo".
    CScene* endless = AddScene(page, "E", 0, 0);
    CScene* three = AddScene(page, "T", 0, 1);
    // These settings give the second scene a number for its loops and four marks in the bottom
    // row.
    three->loops = 3;
    three->fadeOutTime = 500;
    three->jumpMode = 2;
    three->priority = 1;
    grid->SetCurPage(page);
    EXPECT_TRUE(Texts(Record([&](QPainter* p) { grid->DrawScene(p, 0, false); })).contains("oo"));
    const QList<SPaintCall> calls = Record([&](QPainter* p) { grid->DrawScene(p, 1, false); });
    EXPECT_TRUE(Texts(calls).contains("3"));
    EXPECT_FALSE(Texts(calls).contains("oo"));
    // The marks start here and stand 17 pixels apart, a 16 pixel icon and a gap of one: at 0, 17,
    // 34 and 51.
    const QPoint q = grid->listBottomRects.at(1).topLeft();
    const QStringList pictures = Pictures(calls);
    const QString at = QStringLiteral("@%1,%2");
    EXPECT_TRUE(pictures.contains("icon16 109" + at.arg(q.x()).arg(q.y())));
    // The fade-out mark takes the fade-in mark's place; the jump icon follows it.
    EXPECT_TRUE(pictures.contains("icon16 97" + at.arg(q.x() + 17).arg(q.y())));
    EXPECT_TRUE(pictures.contains("icon16 105" + at.arg(q.x() + 34).arg(q.y())));
    EXPECT_TRUE(pictures.contains("icon16 103" + at.arg(q.x() + 51).arg(q.y())));
    // No fade-in time was set, so its mark must be absent. The @ ends the entry number in the
    // search.
    EXPECT_FALSE(pictures.join(' ').contains("icon16 96@"));
    Q_UNUSED(endless);
}

TEST_F(PageWndDraw, TriggerButtonMarks)
{
    CTriggerButton* f10 = AddButton(page, CTriggerButton::MODE_ON_OFF, 0, 0);
    // Three characters are not written into the key mark, while the two of F1 below are.
    f10->trigger.strShortCut = "F10";
    CTriggerButton* f1 = AddButton(page, CTriggerButton::MODE_START_STOP, 1, 0);
    f1->trigger.strShortCut = "F1";
    // Adds the time mark, which pushes the key mark one place to the right.
    f1->timeTrigger.bStart = 1;
    grid->SetCurPage(page);

    const QList<SPaintCall> plain = Record([&](QPainter* p) { grid->DrawTriggerButton(p, 0, false); });
    // The button's name is the only text, so F10 is not written.
    EXPECT_EQ(Texts(plain), QStringList{"T1"});
    const QRect r0 = grid->listTriggerRects.at(0);
    EXPECT_TRUE(Pictures(plain).contains(QStringLiteral("icon16 90@%1,%2").arg(r0.left() + 6).arg(r0.bottom() - 21)));
    EXPECT_FALSE(Pictures(plain).join(' ').contains("icon24 58"));

    const QList<SPaintCall> calls = Record([&](QPainter* p) { grid->DrawTriggerButton(p, 1, true); });
    const QRect r = grid->listTriggerRects.at(1);
    const QStringList pictures = Pictures(calls);
    // The background has to be painted first, or it would cover the marks.
    EXPECT_EQ(pictures.first(), QStringLiteral("piece 3@%1,%2").arg(r.left()).arg(r.top()));
    EXPECT_TRUE(pictures.contains(QStringLiteral("icon24 57@%1,%2").arg(r.left() + 8).arg(r.top() + 8)));
    // Mirrors the 8 pixel margin of the left icon: a 24 pixel icon that starts at right() - 31
    // ends 8 pixels before the edge.
    EXPECT_TRUE(pictures.contains(QStringLiteral("icon24 58@%1,%2").arg(r.right() - 31).arg(r.top() + 8)));
    // The time mark first, then the key with its text inside.
    const QPoint p(r.left() + 6, r.bottom() - 21);
    EXPECT_TRUE(pictures.contains(QStringLiteral("icon16 92@%1,%2").arg(p.x()).arg(p.y())));
    EXPECT_TRUE(pictures.contains(QStringLiteral("icon16 90@%1,%2").arg(p.x() + 17).arg(p.y())));
    const SPaintCall* key = Text(calls, "F1");
    ASSERT_TRUE(key);
    // Checks the centre of the text and not its exact rectangle, which depends on the font.
    EXPECT_TRUE(QRectF(p.x() + 17, p.y(), 16, 16).contains(key->rect.center()));
}

TEST_F(PageWndDraw, PresetEffectWithoutPresetOrChannelShowsButtonAndNameOnly)
{
    CEffectScene* effect = AddEffect(EFFECT_PRESET);
    effect->name = "Bare";
    grid->SetEffectMode();
    const QList<SPaintCall> calls = Record([&](QPainter* p) { grid->DrawEffect(p, 0, false); });
    EXPECT_EQ(Texts(calls), QStringList{"Bare"});
    EXPECT_EQ(Pictures(calls), QStringList{"piece 0@0,0"});
    QImage image(grid->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The knob is painted with the widget and not by DrawEffect, so its absence has to be checked
    // on a full rendering.
    grid->render(&image);
    const QRect span = grid->GetPresetEffectSliderRect(0, false);
    // Looks 2 pixels inside the corner of the place where the knob for value 0 would stand, 12
    // pixels left of the span's start.
    EXPECT_NE(image.pixel(span.left() - 12 + 2, span.top() + 2), CFlatSkin::ColorOf(3, 25).rgb());
}

TEST_F(PageWndDraw, PresetSliderKnobAndValue)
{
    CEffectScene* effect = AddEffect(EFFECT_PRESET);
    // The cast relies on AddEffect(EFFECT_PRESET) putting a CPresetEffect first in the list.
    auto* preset = static_cast<CPresetEffect*>(effect->effects.first());
    // The three lists run in parallel, one entry for each preset; a single entry is enough to make
    // the slider appear.
    preset->presetTypes = {1};
    preset->presetEffectTypes = {-1};
    preset->presetIndexes = {-1};
    grid->SetEffectMode();
    // The flag chooses between the span along which the knob moves and the track picture drawn
    // behind it.
    const QRect span = grid->GetPresetEffectSliderRect(0, false);
    const QRect track = grid->GetPresetEffectSliderRect(0, true);
    const QStringList background = Pictures(Record([&](QPainter* p) { grid->DrawEffect(p, 0, false); }));
    EXPECT_TRUE(background.contains(QStringLiteral("slider 22@%1,%2").arg(track.left()).arg(track.top())));
    EXPECT_TRUE(background.contains(QStringLiteral("slider 24@%1,%2").arg(track.right() - 16).arg(track.top())));

    // The two ends of the range. x is the knob's centre; the right end adds 1 because
    // QRect::right() is the last pixel inside and not the edge.
    const struct { int value; int x; QString text; } cases[] = {
        {0, span.left(), "0 %"}, {100, span.right() + 1, "100 %"}};
    for (const auto& c : cases) {
        preset->value = c.value;
        // The knob and value are painted over the picture: record the widget's painting.
        QPainter painter(&device);
        grid->render(&painter);
        // Ended by hand, since the painter lives until the end of the loop body and the record is
        // taken before that.
        painter.end();
        const QList<SPaintCall> painted = device.Take();
        EXPECT_TRUE(Pictures(painted).contains(QStringLiteral("slider 25@%1,%2").arg(c.x - 12).arg(span.top())))
            << c.value;
        const SPaintCall* value = Text(painted, c.text);
        ASSERT_TRUE(value) << c.value;
        // The value stands on the side of the knob that has room: to its right at 0 and to its
        // left at 100, clear of the knob's half width of 12.
        if (c.value == 0)
            EXPECT_GE(value->rect.left(), c.x + 12);
        else
            EXPECT_LE(value->rect.right(), c.x - 12);
    }
}

TEST_F(PageWndDraw, LargeButtonStretchesEdgesAndCentreOfItsPiece)
{
    // Larger than the button and white, so that painting outside the rectangle can be seen.
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    // right() is 299 and bottom() is 129. With corners of 10 pixels, column 290 still belongs to a
    // right corner and column 289 to the stretched edge; the samples at 9 and 10 pixels test both
    // sides of that border.
    const QRect r(20, 10, 280, 120);
    {
        QPainter painter(&image);
        grid->DrawButton(&painter, r, 3, 3);
    }
    auto at = [&image](int x, int y) { return QColor(image.pixel(x, y)); };
    EXPECT_EQ(at(r.left(), r.top()), CFlatSkin::Corner(0));
    EXPECT_EQ(at(r.left() + 9, r.top() + 9), CFlatSkin::Corner(0));
    EXPECT_EQ(at(r.right(), r.top()), CFlatSkin::Corner(1));
    EXPECT_EQ(at(r.right() - 9, r.top() + 9), CFlatSkin::Corner(1));
    EXPECT_EQ(at(r.left(), r.bottom()), CFlatSkin::Corner(2));
    EXPECT_EQ(at(r.right(), r.bottom()), CFlatSkin::Corner(3));
    EXPECT_EQ(at(r.right() - 10, r.top()), CFlatSkin::TopEdge());
    EXPECT_EQ(at(r.left() + 10, r.bottom()), CFlatSkin::BottomEdge());
    EXPECT_EQ(at(r.left(), r.bottom() - 10), CFlatSkin::LeftEdge());
    EXPECT_EQ(at(r.right(), r.top() + 10), CFlatSkin::RightEdge());
    EXPECT_EQ(at(r.center().x(), r.center().y()), CFlatSkin::Centre());
    EXPECT_EQ(at(r.right() - 10, r.bottom() - 10), CFlatSkin::Centre());
    // The first pixel beyond the corner, (300, 130), must be untouched.
    EXPECT_EQ(at(r.right() + 1, r.bottom() + 1), QColor(Qt::white));
}

TEST_F(PageWndDraw, DraggingShowsWholeEmptyCellsAndTheAllowedDropTarget)
{
    grid->SetCurPage(page);
    // The minimum size is lifted first, or it could keep the resize below from taking effect.
    grid->setMinimumSize(0, 0);
    grid->resize(430, 130);   // three whole columns and two whole rows
    // Set before UpdateBackground, which paints the empty cells into the background picture
    // according to this flag.
    grid->bDragging = true;
    grid->UpdateBackground();
    const QImage background = grid->pBackground->toImage();
    const QColor empty = CFlatSkin::ColorOf(0, 5);
    EXPECT_EQ(QColor(background.pixel(5, 5)), empty);
    // Cells are 140 by 60, so the whole ones end at 420 and 120. This point is in the last whole
    // cell, and 425 and 125 below fall in the strips left over.
    EXPECT_EQ(QColor(background.pixel(415, 115)), empty);
    EXPECT_EQ(QColor(background.pixel(425, 5)), QColor(3, 100, 200));   // partial column
    EXPECT_EQ(QColor(background.pixel(5, 125)), QColor(3, 100, 200));   // partial row

    grid->eDragSize = 0;
    // The cell in the second column and second row; the sample at (150, 70) lies inside it.
    grid->rectDrop = QRect(140, 60, 140, 60);
    QImage shown(grid->size(), QImage::Format_RGB32);
    grid->render(&shown);
    EXPECT_EQ(QColor(shown.pixel(150, 70)), CFlatSkin::ColorOf(0, 4));
    // An empty rectangle means no drop target, and the same pixel must go back to the plain empty
    // cell.
    grid->rectDrop = QRect(0, 0, 0, 0);
    grid->render(&shown);
    EXPECT_EQ(QColor(shown.pixel(150, 70)), empty);
}

TEST_F(PageWndDraw, RunningFadeMarkBlinksOnFourOfTenRepaints)
{
    CScene* scene = AddScene(page, "Fade", 0, 0);
    scene->fadeInTime = 3000;
    grid->SetCurPage(page);
    ASSERT_TRUE(page->StartPlayingScene(0));
    // Puts the scene halfway through its fade: 1500 of 3000 ms, so the elapsed and the remaining
    // time both read 00:01:50.
    scene->fadingIn = true;
    scene->fadeInElapsed = 1500;
    int shown = 0;
    for (int n = 0; n < 20; ++n) {
        // One DrawCurTime stands for one repaint, and the blinking advances with these calls, not
        // with a clock.
        const QList<SPaintCall> calls = Record([&](QPainter* p) { grid->DrawCurTime(p, 0); });
        shown += Pictures(calls).join(' ').contains("icon16 98@") ? 1 : 0;
        EXPECT_EQ(Texts(calls), QStringList{"00:01:50"});
    }
    // Twenty repaints are two full rounds of ten with four showings each, so the total is 8
    // wherever in the round the counting starts.
    EXPECT_EQ(shown, 8);
}

} // namespace
