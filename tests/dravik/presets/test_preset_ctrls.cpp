#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QAction>
#include <QDataStream>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include "fixtures/OBChannel.h"
#include "presets/ChannelPresetCtrl.h"
#include "presets/ChannelPresetList.h"
#include "presets/MiniPresetList.h"
#include "presets/PresetPreview.h"
#include "presets/ScrollPresetList.h"
#include "presets/SelPresetsWnd.h"
#include "show/Group.h"
#include "support/FakeShowLinks.h"
#include "support/ProgrammerKit.h"
#include "support/SceneKit.h"
#include "support/windows/PresetHostKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "widgets/DrvSlider.h"
#include "widgets/PaintedFace.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderTriggerCtrl.h"
#include "widgets/ToolBarDragDrop.h"
#include "support/windows/LookKit.h"


// The spies read the enum arguments of the controls' signals.
Q_DECLARE_METATYPE(obChannelType)

namespace {

// The panel as far as the controls need it: a column neighbour of the test's choosing.
class CPanelStandIn : public CSelPresetsWnd
{
public:
    // Answers in both directions, so that either control can ask for the other. Until a test sets
    // the two pointers, the answer is null.
    CPresetCtrl* GetNeighbour(CPresetCtrl* pCtrl) override
    {
        if (pCtrl == first)
            return second;
        return pCtrl == second ? first : nullptr;
    }
    CPresetCtrl* first = nullptr;
    CPresetCtrl* second = nullptr;
};

// Builds the payload of a dragged control: its id as a 32-bit integer in QDataStream's format. The
// caller owns the returned object.
QMimeData* CtrlDrag(int nId)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(nId);
    auto* mime = new QMimeData;
    mime->setData("ob-presetwnd", bytes);
    return mime;
}

class PresetCtrls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        // The panel is shown before any control is made. Qt doesn't really show a child whose
        // parent is hidden, so its show and resize handling would not run.
        panel.resize(800, 400);
        panel.show();
    }

    // A profile of a 16-bit dimmer (one preset), a gobo wheel (three presets), a channel
    // without presets and a colour wheel (five drawn colours); two of its fixtures patched
    // and selected.
    CFixtureProfile* GoboProfile()
    {
        // The fine byte of the 16-bit dimmer takes a place of its own, so the channel numbers used
        // below are 0 dimmer, 1 its fine byte, 2 gobo wheel, 3 gobo rotation, 4 colour wheel. They
        // are also the offsets from a fixture's start address.
        CFixtureProfile* profile = AddBuiltProfile(show(), "gobo.dpf", 1, [](COBMode* m) {
            COBChannel* dimmer = AddTestChannel(m, CHANNEL_DIMMER, {}, true);
            AddTestPreset(dimmer, PRESET_DIMMER, 0, 255)->dmxDefault = 255;
            COBChannel* gobo = AddTestChannel(m, CHANNEL_GOBO_WHEEL);
            const struct {
                const char* name;
                int start, end, dflt;
            } gobos[] = {{"Open", 0, 63, 32}, {"Star", 64, 127, 96}, {"Dots", 128, 255, 192}};
            for (const auto& g : gobos) {
                COBPreset* p = AddTestPreset(gobo, PRESET_GOBO, g.start, g.end);
                p->name = g.name;
                p->dmxDefault = static_cast<unsigned char>(g.dflt);
            }
            AddTestChannel(m, CHANNEL_GOBO_ROT);
            COBChannel* wheel = AddTestChannel(m, CHANNEL_COLOR_WHEEL);
            const QColor colors[] = {Qt::white, Qt::red, Qt::green, Qt::blue, Qt::yellow};
            // The five colours cover 0 to 249 in steps of 50, for example blue 150 to 199. Levels
            // from 250 belong to no preset.
            for (int i = 0; i < 5; i++)
                AddTestPreset(wheel, PRESET_COLOR, i * 50, i * 50 + 49)->colors[0] = colors[i];
        });
        a = kit.Patch(profile, 0, 0);
        // With starts at 0 and 10 the gobo wheels are at addresses 2 and 12. Tests look at either
        // one to see that a level reaches both selected fixtures.
        b = kit.Patch(profile, 0, 10);
        kit.Select({a, b});
        return profile;
    }
    CShow& show() { return kit.show(); }
    COBChannel* Channel(CFixtureProfile* p, int i) { return p->GetChannel(i); }
    CChannelPresetCtrl* NewCtrl(CFixtureProfile* p, int channel, int id = 0)
    {
        // The panel becomes the Qt parent and deletes the control, so tests needn't. Several
        // controls of one test live side by side.
        auto* ctrl = new CChannelPresetCtrl(id, p, Channel(p, channel), &panel);
        ctrl->resize(ctrl->width(), 328);
        ctrl->show();
        QCoreApplication::processEvents();
        return ctrl;
    }
    static void Pick(CChannelPresetCtrl* ctrl, int preset, Qt::MouseButton button = Qt::LeftButton)
    {
        // Clicks the middle of the preset's cell in the inner list and so takes the same path as a
        // user's click, including the difference between left and right button.
        CChannelPresetList* list = ctrl->GetPresetList()->GetList();
        QTest::mouseClick(list, button, {}, list->GetCell(preset).center());
    }
    int Live(int address) { return show().liveLevels[0][address]; }
    int LiveFlag(int address) { return show().liveFlags[0][address]; }

    // The order of the members matters at the end of a test: the panel goes before the host, the
    // sink, the links and the show, and takes the controls with it while what they refer to still
    // exists.
    CSceneKit kit;
    CFakeShowLinks links{kit.show()};
    CScopedShowSink sink{kit.show()};
    CPresetHost host;
    CPanelStandIn panel;
    CFixture* a = nullptr;
    CFixture* b = nullptr;
};

} // namespace

TEST_F(PresetCtrls, PresentationFollowsTheRecord)
{
    CFixtureProfile* profile = GoboProfile();
    CPresetConfig* record = show().globalGroup->GetPresetConfig(profile, CHANNEL_GOBO_WHEEL, 0);
    CChannelPresetCtrl* ctrl = NewCtrl(profile, 2);
    EXPECT_EQ(CPresetCtrl::DISPLAY_DEFAULT, ctrl->GetDisplayType());
    EXPECT_EQ(CPresetCtrl::SIZE_BIG, ctrl->GetDisplaySize());
    EXPECT_EQ(record, ctrl->GetConfig());
    EXPECT_TRUE(ctrl->GetBigAction()->isChecked());
    EXPECT_TRUE(ctrl->GetDefaultAction()->isChecked());

    // A negative id makes a spacer. Its profile and channel type do have a record, but it must not
    // attach to it, and it starts in normal size.
    CPresetCtrl spacer(-4001, profile, CHANNEL_GOBO_WHEEL, 0, false, false, &panel);
    EXPECT_EQ(CPresetCtrl::DISPLAY_DEFAULT, spacer.GetDisplayType());
    EXPECT_EQ(CPresetCtrl::SIZE_NORMAL, spacer.GetDisplaySize());
    EXPECT_EQ(nullptr, spacer.GetConfig());

    // Big toggled twice: back to the first size, `resize` each time, the record following.
    QSignalSpy resized(ctrl, QOverload<int>::of(&CPresetCtrl::resize));
    ctrl->GetBigAction()->trigger();
    EXPECT_EQ(CPresetCtrl::SIZE_NORMAL, ctrl->GetDisplaySize());
    // The record stores 1 for normal and 0 for big, so a fresh record means big.
    EXPECT_EQ(1, record->displaySize);
    EXPECT_EQ(CPresetCtrl::NORMAL_HEIGHT, ctrl->minimumHeight());
    ctrl->GetBigAction()->trigger();
    EXPECT_EQ(CPresetCtrl::SIZE_BIG, ctrl->GetDisplaySize());
    EXPECT_EQ(0, record->displaySize);
    EXPECT_EQ(2, resized.count());
    EXPECT_EQ(0, resized.at(1).at(0).toInt());

    // A later control of the same channel takes what the record holds.
    ctrl->GetPresetAction()->trigger();
    EXPECT_EQ(1, record->displayType);
    // A different id but the same profile and channel: the record belongs to the channel and not
    // to the control that wrote it.
    CChannelPresetCtrl* again = NewCtrl(profile, 2, 7);
    EXPECT_EQ(CPresetCtrl::DISPLAY_PRESET, again->GetDisplayType());
    EXPECT_TRUE(again->GetPresetAction()->isChecked());

    // Under the lock no menu command changes anything.
    host.m_bAllow = false;
    QSignalSpy minimized(ctrl, &CPresetCtrl::minimize);
    // Triggering a checkable QAction changes its tick before the command runs. A refused command
    // therefore has to restore the tick as well, which is why the ticks are checked next to the
    // state.
    for (QAction* act : {ctrl->GetCursorAction(), ctrl->GetDefaultAction(), ctrl->GetBigAction(),
                         ctrl->GetMinimizeAction()})
        act->trigger();
    EXPECT_EQ(CPresetCtrl::DISPLAY_PRESET, ctrl->GetDisplayType());
    EXPECT_TRUE(ctrl->GetPresetAction()->isChecked());
    EXPECT_EQ(CPresetCtrl::SIZE_BIG, ctrl->GetDisplaySize());
    EXPECT_TRUE(ctrl->GetBigAction()->isChecked());
    EXPECT_EQ(2, resized.count());
    EXPECT_EQ(0, minimized.count());
    EXPECT_FALSE(ctrl->IsMinimized());
    EXPECT_TRUE(host.m_listAsked.contains(EA_PRESETS_CONFIG));

    host.m_bAllow = true;
    ctrl->GetMinimizeAction()->trigger();
    EXPECT_EQ(1, minimized.count());
    EXPECT_TRUE(ctrl->IsMinimized());
    EXPECT_TRUE(ctrl->isHidden());
    ctrl->Maximize();
    EXPECT_FALSE(ctrl->IsMinimized());
    EXPECT_FALSE(ctrl->isHidden());
}

TEST_F(PresetCtrls, MergeEntryFollowsTheProfile)
{
    CFixtureProfile* single = GoboProfile();
    // Two beams with a dimmer each, which is what makes merging possible. The single-beam profile
    // has one dimmer, and its control must hide the entry.
    CFixtureProfile* twoBeams = AddBuiltProfile(show(), "two.dpf", 2, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_DIMMER, {0});
        AddTestChannel(m, CHANNEL_DIMMER, {1});
    });
    ASSERT_TRUE(twoBeams->CanMergeChannel(CHANNEL_DIMMER));
    EXPECT_FALSE(NewCtrl(single, 0)->GetMergeAction()->isVisible());
    // Set before the control is built, because the tick is expected to be right as soon as the
    // menu exists.
    Channel(twoBeams, 0)->common = true;
    CChannelPresetCtrl* ctrl = NewCtrl(twoBeams, 0);
    EXPECT_TRUE(ctrl->GetMergeAction()->isVisible());
    EXPECT_TRUE(ctrl->GetMergeAction()->isChecked());
    EXPECT_EQ(ctrl->GetMenu()->actions().last(), ctrl->GetMergeAction());
    // QSignalSpy can store an argument only if its type is known to the meta-object system, so the
    // enum is registered before the spy is made.
    qRegisterMetaType<obChannelType>();
    QSignalSpy merged(ctrl, &CPresetCtrl::mergeChannels);
    ctrl->GetMergeAction()->trigger();
    ASSERT_EQ(1, merged.count());
    EXPECT_EQ(CHANNEL_DIMMER, merged.at(0).at(0).value<obChannelType>());
    // The entry was ticked, so triggering it asks for `false`: split the channels again.
    EXPECT_FALSE(merged.at(0).at(1).toBool());
}

TEST_F(PresetCtrls, ColumnNeighboursTakeTheLargerWidth)
{
    CFixtureProfile* profile = GoboProfile();
    CChannelPresetCtrl* wide = NewCtrl(profile, 2);     // list and sliders
    CChannelPresetCtrl* narrow = NewCtrl(profile, 3, 1);  // sliders only
    panel.first = narrow;
    panel.second = wide;
    // With `false` a control takes its own width, 64 for sliders alone. With `true` it also asks
    // the panel for its neighbour and uses the larger width, so the narrow one grows and the wide
    // one must not shrink.
    narrow->UpdateSize(false);
    ASSERT_EQ(64, narrow->width());
    narrow->UpdateSize(true);
    EXPECT_GT(wide->width(), 64);
    EXPECT_EQ(wide->width(), narrow->width());
    wide->UpdateSize(true);
    EXPECT_EQ(wide->width(), narrow->width());
}

TEST_F(PresetCtrls, DropsComeOnlyFromTheOwnPanel)
{
    CFixtureProfile* profile = GoboProfile();
    CChannelPresetCtrl* ctrl = NewCtrl(profile, 2, 5);
    QSignalSpy dropped(ctrl, &CPresetCtrl::dropPreset);
    // Takes over the payload and deletes it, so each call needs a new one. It returns whether the
    // control accepted the event.
    const auto drop = [&](QMimeData* mime) {
        // Straight to the control: the application hands drop events only to a real drag's target.
        QDropEvent event(QPointF(10, 10), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        // QWidget makes event() protected while it is public in QObject. The cast gets past that,
        // and the virtual call still runs the control's handler.
        static_cast<QObject*>(ctrl)->event(&event);
        delete mime;
        return event.isAccepted();
    };
    auto* plain = new QMimeData;
    plain->setText("3");
    EXPECT_FALSE(drop(plain));
    EXPECT_FALSE(drop(CtrlDrag(3))) << "no drag of this panel runs";
    // From here on the panel claims that control 4 is being dragged. A payload with id 3 doesn't
    // match, and id 4 passes only while the host allows changes.
    panel.SetDraggedCtrl(4);
    EXPECT_FALSE(drop(CtrlDrag(3))) << "another control's id: not this panel's drag";
    host.m_bAllow = false;
    EXPECT_FALSE(drop(CtrlDrag(4)));
    EXPECT_EQ(0, dropped.count());
    host.m_bAllow = true;
    EXPECT_TRUE(drop(CtrlDrag(4)));
    ASSERT_EQ(1, dropped.count());
    // The signal gives the dragged control first and the one dropped on second.
    EXPECT_EQ(4, dropped.at(0).at(0).toInt());
    EXPECT_EQ(5, dropped.at(0).at(1).toInt());
}

TEST_F(PresetCtrls, StripOfMinimisedControls)
{
    CFixtureProfile* profile = GoboProfile();
    CMiniPresetList strip;
    EXPECT_EQ(QSize(100, 20), strip.size());
    QList<CChannelPresetCtrl*> ctrls = {NewCtrl(profile, 0, 0), NewCtrl(profile, 2, 1), NewCtrl(profile, 3, 2)};
    for (CChannelPresetCtrl* c : ctrls)
        strip.AddPreset(c);
    // Each entry is 20 pixels high, so three give 60. An empty strip keeps a height of 20 when it
    // is created.
    EXPECT_EQ(60, strip.height());
    QSignalSpy maximized(&strip, &CMiniPresetList::maximize);
    // y = 60 is the first row below the third entry, so the click hits nothing and must not run
    // past the list.
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(50, 59 + 1));
    host.m_bAllow = false;
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_EQ(0, maximized.count());
    host.m_bAllow = true;
    // 30 / 20 gives entry 1. The same click did nothing while the host refused, and now it reports
    // the id and removes the entry.
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(50, 30));
    ASSERT_EQ(1, maximized.count());
    EXPECT_EQ(1, maximized.at(0).at(0).toInt());
    EXPECT_EQ(40, strip.height());
    // Removing the top entry moves the other one up, so the same point works twice. Taking out the
    // last entry leaves height 0, whereas Clear() below goes back to 20.
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(50, 5));
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(50, 5));
    EXPECT_EQ(0, strip.height());
    strip.AddPreset(ctrls[0]);
    strip.Clear();
    EXPECT_EQ(20, strip.height());
    EXPECT_EQ(0, strip.GetCount());
}

TEST_F(PresetCtrls, PictureListLayout)
{
    COBChannel channel;
    for (int i = 0; i < 7; i++)
        AddTestPreset(&channel, PRESET_GOBO, i * 30, i * 30 + 29);
    CChannelPresetList list(channel.presets, Qt::black, PR_DISPLAY_ALL);
    list.resize(32, 100);
    list.UpdateRects();
    // Height 100 fits three cells of 32, so seven presets need three columns, 3 * 32 = 96. Columns
    // fill from the bottom: cell 0 is at y = 100 - 32 = 68, cell 3 starts the second column and
    // cell 6 the third.
    EXPECT_EQ(96, list.width());
    EXPECT_EQ(QRect(0, 68, 32, 32), list.GetCell(0));
    EXPECT_EQ(QRect(32, 68, 32, 32), list.GetCell(3));
    EXPECT_EQ(QRect(64, 68, 32, 32), list.GetCell(6));

    // UpdateRects may have raised the minimum size, and Qt would then not shrink the list to the
    // height of 20 wanted here.
    list.setMinimumHeight(0);
    list.setMinimumWidth(0);
    list.resize(32, 20);
    list.UpdateRects();
    // Not even one cell fits into 20 pixels. The width is then eight cells, and the cells still
    // stack from the bottom, 20 - 32 = -12 and then -44, above the visible area.
    EXPECT_EQ(32 * 8, list.width());
    EXPECT_EQ(QRect(0, -12, 32, 32), list.GetCell(0));
    EXPECT_EQ(QRect(0, -44, 32, 32), list.GetCell(1));

    list.SetDisplayType(PR_DISPLAY_SCROLL);
    list.resize(32, 300);
    list.UpdateRects();
    EXPECT_EQ(32, list.width());
    // Scrolling uses a single column: 7 * 32 = 224 is the minimum height, whatever the window
    // offers. In 300 pixels the first cell again lies at the bottom, at 268.
    EXPECT_EQ(224, list.minimumHeight());
    EXPECT_EQ(QRect(0, 268, 32, 32), list.GetCell(0));

    // Clicks: between cells nothing; a right click on the current preset reports it again.
    list.setMinimumHeight(0);
    list.resize(96, 100);
    list.SetDisplayType(PR_DISPLAY_ALL);
    list.UpdateRects();
    QSignalSpy changed(&list, &CChannelPresetList::presetChanged);
    QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(70, 10));  // above the third column's one cell
    EXPECT_EQ(0, changed.count());
    QTest::mouseClick(&list, Qt::LeftButton, {}, list.GetCell(4).center());
    // The list doesn't toggle a preset itself. It reports index 4 again with the second argument
    // true and keeps it as current, so releasing is up to the control.
    QTest::mouseClick(&list, Qt::RightButton, {}, list.GetCell(4).center());
    ASSERT_EQ(2, changed.count());
    EXPECT_EQ(4, changed.at(1).at(0).toInt());
    EXPECT_TRUE(changed.at(1).at(1).toBool());
    EXPECT_EQ(4, list.GetCurrentPreset());

    COBChannel empty;
    CChannelPresetList none(empty.presets, Qt::black, PR_DISPLAY_ALL);
    none.resize(32, 100);
    none.UpdateRects();
    QSignalSpy nothing(&none, &CChannelPresetList::presetChanged);
    // The point is where cell 0 would be at this height. With no presets there is no index to
    // report.
    QTest::mouseClick(&none, Qt::LeftButton, {}, QPoint(10, 90));
    EXPECT_EQ(0, nothing.count());

    // The scrolling list opens on the first presets and steps one cell, clamped at the top.
    CScrollPresetList scroll(channel.presets, Qt::black, PR_DISPLAY_SCROLL);
    scroll.resize(40, 150);
    // The scroll range is worked out only when the widget is laid out, so the list is shown and
    // the events are processed before the bar is read.
    scroll.show();
    QCoreApplication::processEvents();
    scroll.Update();
    QScrollBar* bar = scroll.GetScrollArea()->verticalScrollBar();
    const int bottom = bar->maximum();
    // More than one step of room is needed, otherwise the first click would be clamped and `bottom
    // - 32` would prove nothing.
    ASSERT_GT(bottom, 32);
    EXPECT_EQ(bottom, bar->value());
    QTest::mouseClick(scroll.GetUpButton(), Qt::LeftButton);
    EXPECT_EQ(bottom - 32, bar->value());
    bar->setValue(0);
    QTest::mouseClick(scroll.GetUpButton(), Qt::LeftButton);
    EXPECT_EQ(0, bar->value());
    QTest::mouseClick(scroll.GetDownButton(), Qt::LeftButton);
    EXPECT_EQ(32, bar->value());
}

// The scrolling list's arrows in every skin: drawn, and the up button's picture is the down
// arrow turned over (an edge pixel may differ a little from the renderer's smoothing). A
// cell claimed by another window's drawing would show that drawing on the up button.
TEST_F(PresetCtrls, ScrollArrowsPointUpAndDownInEverySkin)
{
    COBChannel channel;
    for (int i = 0; i < 7; i++)
        AddTestPreset(&channel, PRESET_GOBO, i * 30, i * 30 + 29);
    for (int skin : {1, 2, 3, 4}) {
        SCOPED_TRACE(skin);
        UseTestSkin(skin);
        CScrollPresetList scroll(channel.presets, Qt::black, PR_DISPLAY_SCROLL);
        CPlaceholderScan scan;
        scan.Widget(&scroll, QStringLiteral("scroll list"));
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();

        // An icon without any size gives a null image, which the assertion below catches. Both
        // pictures are converted to one format so that their channels can be compared directly.
        auto picture = [](QPushButton* button) {
            const QIcon icon = button->icon();
            const QList<QSize> sizes = icon.availableSizes();
            return sizes.isEmpty() ? QImage() : icon.pixmap(sizes.first()).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        const QImage up = picture(scroll.GetUpButton());
        // Flipped vertically only. A left-right flip as well would change an arrow that isn't
        // symmetrical.
        const QImage down = picture(scroll.GetDownButton()).mirrored(false, true);
        ASSERT_FALSE(up.isNull());
        ASSERT_EQ(up.size(), down.size());
        int far = 0;
        for (int y = 0; y < up.height(); ++y)
            for (int x = 0; x < up.width(); ++x) {
                const QRgb u = up.pixel(x, y), d = down.pixel(x, y);
                // A pixel counts as different when its worst channel, alpha included, is off by
                // more than 24. A difference of 20 in each channel still passes.
                if (std::max({std::abs(qRed(u) - qRed(d)), std::abs(qGreen(u) - qGreen(d)),
                              std::abs(qBlue(u) - qBlue(d)), std::abs(qAlpha(u) - qAlpha(d))}) > 24)
                    ++far;
            }
        EXPECT_EQ(0, far);
    }
    // Back to the skin from SetUp, since the fixture's panel is still alive after this body ends.
    UseTestSkin(1);
}

TEST_F(PresetCtrls, PickingAndReleasingPresets)
{
    CFixtureProfile* profile = GoboProfile();
    // Echoes need a trigger record for the channel, so one is made before the first pick.
    show().AllocatePresetTrigger(CHANNEL_GOBO_WHEEL, 0, false);
    CChannelPresetCtrl* gobo = NewCtrl(profile, 2);
    CDrvSlider* slider = gobo->GetSlider();

    // From 0 a left click takes the remembered value, which starts as the default.
    Pick(gobo, 1);
    EXPECT_EQ(1, gobo->GetCurrentPreset());
    EXPECT_EQ(96, slider->GetValue());
    EXPECT_EQ(64, slider->GetMin());
    EXPECT_EQ(127, slider->GetMax());
    // Both fixtures get the level: start 0 plus channel 2, and start 10 plus channel 2.
    EXPECT_EQ(96, Live(2));
    EXPECT_EQ(96, Live(12));
    EXPECT_EQ(QList<int>{96}, host.echoes);

    // The user moves the slider: the preset remembers it.
    slider->SetValue(100, true);
    EXPECT_EQ(100, gobo->GetRememberedValue(1));
    EXPECT_EQ(100, Live(12));
    // Outside the next preset's range: a right click takes its default ...
    Pick(gobo, 2, Qt::RightButton);
    EXPECT_EQ(192, slider->GetValue());
    // ... and a left click back takes the remembered value.
    Pick(gobo, 1);
    EXPECT_EQ(100, slider->GetValue());
    // A level inside the range is kept.
    gobo->SetMsbDmxLevel(70);
    EXPECT_EQ(-1, gobo->GetCurrentPreset());
    Pick(gobo, 1, Qt::RightButton);
    EXPECT_EQ(70, slider->GetValue());
    EXPECT_EQ(70, Live(2));

    // The current preset again: released.
    host.echoes.clear();
    // A release clears the flags as well as the value, so the show no longer counts the channel as
    // set on either fixture. A connected device hears of it through the echo of 0.
    Pick(gobo, 1);
    EXPECT_EQ(-1, gobo->GetCurrentPreset());
    EXPECT_EQ(0, slider->GetValue());
    EXPECT_EQ(0, LiveFlag(2));
    EXPECT_EQ(0, LiveFlag(12));
    EXPECT_EQ(QList<int>{0}, host.echoes);
    EXPECT_EQ(CPresetModeCtrl::MODE_OFF, gobo->GetModeButton()->m_nMode);
}

TEST_F(PresetCtrls, CommonControlSendsAPercentageOfThePreset)
{
    CFixtureProfile* profile = GoboProfile();
    show().AllocatePresetTrigger(CHANNEL_GOBO_WHEEL, 0, false);
    QList<COBChannel*> channels = {Channel(profile, 2)};
    QList<COBPreset*> presets = Channel(profile, 2)->presets;
    // The control covers a list of channels and gets its presets as a list of their own. Its
    // slider shows percent, since the channels may have different ranges.
    CChannelPresetCtrl common(0, profile, channels, true, false, false, presets, &panel);
    EXPECT_TRUE(common.IsCommon());
    Pick(&common, 1);
    EXPECT_EQ(0, common.GetSlider()->GetMin());
    EXPECT_EQ(100, common.GetSlider()->GetMax());
    host.echoes.clear();
    common.GetSlider()->SetValue(50, true);
    // The percentage becomes a byte first: 50 * 255 / 100 = 127 in whole numbers. The echo carries
    // this byte and not the level of the channel.
    EXPECT_EQ(QList<int>{127}, host.echoes);
    // The byte is scaled into the picked preset, 64 to 127: 127 * 63 / 255 = 31, and 64 + 31 = 95.
    EXPECT_EQ(64 + 127 * 63 / 255, Live(2));
    host.echoes.clear();
    common.OnModeChanged(true);
    EXPECT_EQ(QList<int>{127}, host.echoes);
}

TEST_F(PresetCtrls, SixteenBitChannel)
{
    CFixtureProfile* profile = GoboProfile();
    CChannelPresetCtrl* dimmer = NewCtrl(profile, 0);
    ASSERT_NE(nullptr, dimmer->Get16BitAction());
    EXPECT_EQ("16 Bit", dimmer->GetMenu()->actions().first()->text());
    Pick(dimmer, 0);
    // The coarse byte takes the preset's default 255, while the fine byte starts in the middle, at
    // 127.
    EXPECT_EQ(127, dimmer->GetFineSlider()->GetValue());
    EXPECT_EQ(127, Live(1));
    EXPECT_EQ(255, Live(0));

    // The fine slider: only with "16 Bit" ticked, at once in either size, then big only.
    EXPECT_TRUE(dimmer->GetFineSlider()->isHidden());
    // Ticking the entry shows the slider at once even in normal size. The next change of display
    // type applies the layout rule again and hides it, until the control is big.
    dimmer->SetDisplaySize(CPresetCtrl::SIZE_NORMAL, true);
    dimmer->Get16BitAction()->trigger();
    EXPECT_FALSE(dimmer->GetFineSlider()->isHidden());
    dimmer->SetDisplayType(CPresetCtrl::DISPLAY_CURSOR);
    EXPECT_TRUE(dimmer->GetFineSlider()->isHidden());
    dimmer->SetDisplaySize(CPresetCtrl::SIZE_BIG, true);
    EXPECT_FALSE(dimmer->GetFineSlider()->isHidden());
    dimmer->Get16BitAction()->trigger();
    EXPECT_TRUE(dimmer->GetFineSlider()->isHidden());

    // The fine slider sends the fine byte.
    dimmer->GetFineSlider()->SetValue(9, true);
    EXPECT_EQ(9, Live(11));
}

TEST_F(PresetCtrls, DisplayTypesAndPreview)
{
    CFixtureProfile* profile = GoboProfile();
    CChannelPresetCtrl* plain = NewCtrl(profile, 3);
    EXPECT_EQ(nullptr, plain->GetPreview());
    // Without presets there is nothing to list, so the slider has to stay in each display type.
    // Otherwise the control would be left empty.
    for (auto type : {CPresetCtrl::DISPLAY_CURSOR, CPresetCtrl::DISPLAY_PRESET, CPresetCtrl::DISPLAY_DEFAULT}) {
        plain->SetDisplayType(type);
        EXPECT_FALSE(plain->GetSlider()->isHidden()) << type;
        EXPECT_TRUE(plain->GetPresetList()->isHidden()) << type;
    }
    CChannelPresetCtrl* gobo = NewCtrl(profile, 2);
    gobo->SetDisplayType(CPresetCtrl::DISPLAY_PRESET);
    EXPECT_TRUE(gobo->GetSlider()->isHidden());
    EXPECT_TRUE(gobo->GetModeButton()->isHidden());
    EXPECT_FALSE(gobo->GetPresetList()->isHidden());
    EXPECT_TRUE(gobo->GetPresetList()->GetUpButton()->isHidden());
    // Unticking this entry switches the list to scrolling, which brings out the arrow buttons, and
    // stores the mode in the record.
    gobo->GetDisplayAllAction()->trigger();
    EXPECT_EQ(1, gobo->GetPresetListMode());
    EXPECT_FALSE(gobo->GetPresetList()->GetUpButton()->isHidden());
    EXPECT_EQ(1, gobo->GetConfig()->presetDisplayType);
    gobo->SetDisplayType(CPresetCtrl::DISPLAY_CURSOR);
    EXPECT_TRUE(gobo->GetPresetList()->isHidden());
    EXPECT_FALSE(gobo->GetPreview()->isHidden());
    gobo->SetDisplaySize(CPresetCtrl::SIZE_NORMAL, true);
    EXPECT_TRUE(gobo->GetPreview()->isHidden());

    // The tool bar's handle: "#" and the channel's place in the fixture.
    EXPECT_EQ("#3", gobo->GetHandle()->m_strTitle);

    // A colour dimmer's preview mixes its two colours by the level; equal components stay.
    CFixtureProfile* mixer = AddBuiltProfile(show(), "mix.dpf", 1, [](COBMode* m) {
        COBChannel* c = AddTestChannel(m, CHANNEL_COLOR_DIMMER);
        c->colorMin = QColor(0, 0, 200);
        c->colorMax = QColor(255, 128, 200);
    });
    CChannelPresetCtrl* dim = NewCtrl(mixer, 0, 9);
    ASSERT_NE(nullptr, dim->GetPreview());
    dim->GetSlider()->SetValue(128, true);
    // Each component is mixed on its own: red 255 * 128 / 255 = 128, green 128 * 128 / 255 = 64.
    // Blue is 200 at both ends and stays 200.
    EXPECT_EQ(QColor(128, 64, 200), dim->GetPreview()->GetColor());
    EXPECT_FALSE(dim->GetPreview()->IsPictureMode());
}

TEST_F(PresetCtrls, LevelsFromTheShow)
{
    CFixtureProfile* profile = GoboProfile();
    // Coarse and fine values have separate trigger records, and both are needed for the pair of
    // echoes expected below.
    show().AllocatePresetTrigger(CHANNEL_DIMMER, 0, false);
    show().AllocatePresetTrigger(CHANNEL_DIMMER, 0, true);
    CChannelPresetCtrl* dimmer = NewCtrl(profile, 0);
    unsigned char levels[4][512] = {};
    unsigned char flags[4][512] = {};
    // The control reads the levels through one pointer per universe, so the arrays are wrapped in
    // rows. Just the second fixture's addresses, 10 and 11, are filled.
    unsigned char* levelRows[4] = {levels[0], levels[1], levels[2], levels[3]};
    unsigned char* flagRows[4] = {flags[0], flags[1], flags[2], flags[3]};
    levels[0][10] = 200;
    levels[0][11] = 33;

    // Without flags each level counts as set. The coarse value is echoed before the fine one.
    dimmer->UpdateDmxLevel(b, levelRows, nullptr);
    EXPECT_EQ(200, dimmer->GetMsbDmxLevel());
    EXPECT_EQ(33, dimmer->GetLsbDmxLevel());
    EXPECT_EQ((QList<int>{200, 33}), host.echoes);
    EXPECT_EQ(0, LiveFlag(10)) << "a level shown is not sent back";

    host.echoes.clear();
    dimmer->UpdateDmxLevel(b, levelRows, flagRows);  // unflagged: 0, cleared without echo
    EXPECT_EQ(0, dimmer->GetMsbDmxLevel());
    EXPECT_TRUE(host.echoes.isEmpty());
    // Flags are looked at per address: the coarse level is flagged and shown, while the fine one
    // is still unflagged and reads 0 although 33 is in the array.
    flags[0][10] = 1;
    dimmer->UpdateDmxLevel(b, levelRows, flagRows);
    EXPECT_EQ(200, dimmer->GetMsbDmxLevel());
    EXPECT_EQ(0, dimmer->GetLsbDmxLevel());

    // Values from live triggers are sent, not echoed.
    host.echoes.clear();
    // Coarse is checked at the first fixture and fine at the second, so both bytes are seen to go
    // to the entire selection. No echo goes out, as the value came from the triggers in the first
    // place.
    dimmer->SetMsbDmxLevel(80);
    dimmer->SetLsbDmxLevel(5);
    EXPECT_EQ(80, Live(0));
    EXPECT_EQ(5, Live(11));
    EXPECT_TRUE(host.echoes.isEmpty());
}

TEST_F(PresetCtrls, ChannelModeFromThePanel)
{
    CFixtureProfile* profile = GoboProfile();
    CChannelPresetCtrl* gobo = NewCtrl(profile, 2);
    CPresetModeCtrl* mode = gobo->GetModeButton();
    Pick(gobo, 1);
    EXPECT_EQ(CPresetModeCtrl::MODE_LIVE, mode->m_nMode) << "no edited scene: the live levels";
    mode->m_nMode = CPresetModeCtrl::MODE_ON;  // as in an edited scene

    // Forced off while on: only the selection goes.
    gobo->SetChanMode(CPresetModeCtrl::MODE_OFF, true);
    EXPECT_EQ(CPresetModeCtrl::MODE_ON, mode->m_nMode);
    EXPECT_EQ(-1, gobo->GetCurrentPreset());
    EXPECT_EQ(96, Live(2)) << "the show keeps the level";

    // An effect takes over the channel, so the control is disabled. An unforced ON can't end this
    // state, and a forced OFF does, this time changing the mode too.
    gobo->SetChanMode(CPresetModeCtrl::MODE_EFFECT, false);
    EXPECT_FALSE(gobo->isEnabled());
    EXPECT_TRUE(gobo->IsDisabledByEffect());
    gobo->SetChanMode(CPresetModeCtrl::MODE_ON, false);
    EXPECT_EQ(CPresetModeCtrl::MODE_EFFECT, mode->m_nMode) << "unforced calls leave the effect";
    gobo->SetChanMode(CPresetModeCtrl::MODE_OFF, true);
    EXPECT_EQ(CPresetModeCtrl::MODE_OFF, mode->m_nMode);
    EXPECT_TRUE(gobo->isEnabled());
    EXPECT_FALSE(gobo->IsDisabledByEffect());
}

TEST_F(PresetCtrls, TriggerButton)
{
    CFixtureProfile* profile = GoboProfile();
    CChannelPresetCtrl* gobo = NewCtrl(profile, 2);
    CChannelPresetCtrl* dimmer = NewCtrl(profile, 0, 1);

    // Without a record nothing is echoed.
    Pick(gobo, 0);
    EXPECT_TRUE(host.echoes.isEmpty());

    // The press creates the missing record and hands the host a pointer to the entry in the show's
    // own list, so an accepted edit needs no copying back.
    QTest::mousePress(gobo->GetTriggerButton(), Qt::LeftButton);
    ASSERT_EQ(1, host.edited.size());
    ASSERT_EQ(1, show().presetTriggers[0][CHANNEL_GOBO_WHEEL].size());
    EXPECT_EQ(&show().presetTriggers[0][CHANNEL_GOBO_WHEEL][0], host.edited[0]);
    EXPECT_TRUE(gobo->GetTriggerButton()->m_bMidi);
    EXPECT_TRUE(host.modified);
    Pick(gobo, 1);
    EXPECT_EQ(QList<int>{96}, host.echoes);

    // 16 bit: a menu of MSB and LSB; LSB edits the fine trigger.
    QStringList entries;
    // Stands in for the popup: notes the entries and picks the second one.
    dimmer->menuRunner = [&](QMenu* menu, const QPoint&) {
        for (QAction* act : menu->actions())
            entries << act->text();
        menu->actions().at(1)->trigger();
    };
    host.accept = false;
    host.modified = false;
    QTest::mousePress(dimmer->GetTriggerButton(), Qt::LeftButton);
    EXPECT_EQ((QStringList{"MSB", "LSB"}), entries);
    ASSERT_EQ(2, host.edited.size());
    // The first index selects the list, 0 for coarse and 1 for fine triggers. The entry is still
    // there after the cancelled edit, but the button must not light up.
    EXPECT_EQ(&show().presetTriggers[1][CHANNEL_DIMMER][0], host.edited[1]);
    EXPECT_FALSE(host.modified) << "a cancelled edit changes nothing";
    EXPECT_FALSE(dimmer->GetTriggerButton()->m_bMidi);

    // A master channel and an undefined channel: the button does nothing.
    CFixtureProfile* odd = AddBuiltProfile(show(), "odd.dpf", 1, [](COBMode* m) { AddTestChannel(m, CHANNEL_UNDEF); });
    CChannelPresetCtrl* undef = NewCtrl(odd, 0, 2);
    QTest::mousePress(undef->GetTriggerButton(), Qt::LeftButton);
    EXPECT_EQ(2, host.edited.size());

    // A channel type outside the trigger lists is never indexed.
    CPresetCtrl outside(3, profile, static_cast<obChannelType>(OB_CHANNEL_TYPE_SLOTS), 0, false, false, &panel);
    EXPECT_FALSE(outside.EditTrigger(static_cast<obChannelType>(OB_CHANNEL_TYPE_SLOTS), false));
    outside.TriggerOut(static_cast<obChannelType>(OB_CHANNEL_TYPE_SLOTS + 2), false, 1, 0, 255);
    EXPECT_EQ(2, host.edited.size());
}

TEST_F(PresetCtrls, Look)
{
    CFixtureProfile* profile = GoboProfile();
    panel.show();
    CChannelPresetCtrl* big = NewCtrl(profile, 2);
    Pick(big, 1);
    big->show();
    SaveLook(Grabbed(big), QStringLiteral("presets_channel_default_big"));
    const QRect cell = big->GetPresetList()->GetList()->GetCell(1);
    // The list lies several widgets deep, so the cell's corner is mapped to the control before the
    // picture is probed. The pixel just inside the picked cell must have the marking colour.
    const QPoint inCell = big->GetPresetList()->GetList()->mapTo(big, cell.topLeft() + QPoint(1, 1));
    EXPECT_EQ(KitColor(61).rgb(), Grabbed(big).pixel(inCell));

    CChannelPresetCtrl* dimmer = NewCtrl(profile, 0, 1);
    dimmer->Get16BitAction()->trigger();
    dimmer->show();
    SaveLook(Grabbed(dimmer), QStringLiteral("presets_channel_16bit"));
    CChannelPresetCtrl* preset = NewCtrl(profile, 4, 2);
    preset->SetDisplayType(CPresetCtrl::DISPLAY_PRESET);
    preset->SetDisplaySize(CPresetCtrl::SIZE_NORMAL, true);
    preset->show();
    SaveLook(Grabbed(preset), QStringLiteral("presets_channel_preset_normal"));
    CChannelPresetCtrl* cursor = NewCtrl(profile, 4, 3);
    cursor->SetDisplayType(CPresetCtrl::DISPLAY_CURSOR);
    cursor->show();
    SaveLook(Grabbed(cursor), QStringLiteral("presets_channel_cursor"));

    // This spacer has no profile at all, so painting it must not reach for one. The second probe,
    // x = 63, is the last column of its 64 pixels.
    CPresetCtrl spacer(-4001, nullptr, CHANNEL_UNDEF, 0, false, false, &panel);
    spacer.resize(64, 164);
    const QImage spacerImage = PaintedPixels(&spacer);
    EXPECT_EQ(KitColor(3).rgb(), spacerImage.pixel(30, 30));
    EXPECT_EQ(KitColor(12).rgb(), spacerImage.pixel(63, 30));

    CMiniPresetList strip;
    for (CChannelPresetCtrl* c : {big, dimmer, cursor})
        strip.AddPreset(c);
    strip.show();
    SaveLook(Grabbed(&strip), QStringLiteral("presets_strip"));
    // With 20 pixels per entry this area lies in the second row, so it is the dimmer's entry that
    // must have something drawn at its left end.
    EXPECT_TRUE(HasInk(PaintedPixels(&strip), QRect(2, 22, 16, 16)));
}
