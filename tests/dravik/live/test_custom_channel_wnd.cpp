// The custom channel panels on a real show: speed channels starting and stopping scenes at
// their thresholds, plain channels setting and releasing their addresses, masters scaling
// the output through the composition, the panel after its dialog, and the plain channels'
// modes following what is being edited.

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "frame/DimmerCurves.h"
#include "live/CustomChannelWnd.h"
#include "live/LiveCommandsWnd.h"
#include "pages/LiveOptions.h"
#include "show/CustomChannel.h"
#include "support/FakeShowLinks.h"
#include "support/windows/LiveCommandsKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/OnOffCtrl.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/VWideSlider.h"

namespace {

// A live options window that shows one scene and records the values it is given.
class CRecordingLiveOptWnd : public ILiveOptWnd
{
public:
    // Answers from a plain field, so a test can hide the window between two moves without a real
    // widget.
    bool IsVisible() const override { return visible; }
    void SetScene(CScene* s) override { scene = s; }
    // Speed and dimmer values go into one log in the order they arrive, so a comparison with the
    // whole log also catches a value sent to the wrong setter.
    void SetSpeedValue(int value) override { log << QStringLiteral("speed %1").arg(value); }
    void SetDimmerValue(int value) override { log << QStringLiteral("dimmer %1").arg(value); }
    void SetPhasingValue(int) override {}
    void OnPause() override {}
    void OnBlackOut() override {}
    void OnBeamOn() override {}
    CScene* GetScene() const override { return scene; }
    void SetPause(bool) override {}
    void SetBlackOut(bool) override {}
    void SetBeamOn(bool) override {}

    bool visible = true;
    CScene* scene = nullptr;
    QStringList log;
};

class CustomChannelWndTest : public LiveCommandsWindowTest
{
protected:
    // Points the show's page window link at the recording fake, so that the tests can count the
    // calls that reach it.
    void SetUp() override
    {
        LiveCommandsWindowTest::SetUp();
        show.links.pageWnd = &pageWnd;
    }
    void TearDown() override
    {
        LiveCommandsWindowTest::TearDown();
        // The link has to go here: pageWnd is a member of this class and is destroyed before the
        // base's show.
        show.links.pageWnd = nullptr;
    }
    // The show's channels as panels.
    CCustomChannelWnd* Panel(int i)
    {
        // Rebuilds the panels when their count differs from the show's channels. A change that
        // leaves the count alone is not picked up here, and pointers from earlier calls stay
        // usable as long as no channel is added in between.
        if (wnd->CustomPanels().size() != show.customChannels.size())
            wnd->UpdateShow();
        return wnd->CustomPanels().at(i);
    }
    // Two addresses under index 0, which the tests read back as [0][1] and [0][2].
    CCustomChannel* Plain()
    {
        return AddCustomChannel(show, CC_DMX, QStringLiteral("Plain"), {{0, {1, 2}}});
    }
    // Goes through the slider and not through the channel, so the panel itself has to carry the
    // value to the show.
    void Move(CCustomChannelWnd* panel, int value) { panel->GetSlider()->SetValue(value, true); }

    // Must stay above pageWnd: members are built in the order they are declared, and pageWnd takes
    // a reference to the log.
    CShowCallLog log;
    CFakePageWnd pageWnd{log};
};

TEST_F(CustomChannelWndTest, SpeedChannelThresholds)
{
    CScene* scene = AddScene(QStringLiteral("A"), false);
    // Each row moves the slider through values, and playing[i] is what holds after values[i]. With
    // both flags and the threshold at 30, the moves 10, 40, 60, 20 give off, on, on, off; without
    // the stop flag the last move leaves the scene on.
    const struct {
        bool start;
        bool stop;
        QList<int> values;
        QList<bool> playing;
    } cases[] = {
        {true, false, {10, 40, 60, 20}, {false, true, true, true}},
        {true, true, {10, 40, 60, 20}, {false, true, true, false}},
        {true, true, {10, 30, 29}, {false, true, false}},  // the threshold itself counts as reached
        {false, true, {40, 10}, {false, false}},           // not started, so nothing to stop
    };
    for (const auto& c : cases) {
        // The channels pile up from case to case, so the panel wanted is the last one. All of them
        // drive the same scene.
        CCustomChannel* channel = AddCustomChannel(show, CC_SPEED, QStringLiteral("Speed"));
        // Pages, scenes, flags and levels are parallel lists: entry 0 of each describes the one
        // scene, with its threshold at 30.
        channel->pages = {page};
        channel->scenes = {scene};
        channel->startFlags = {c.start};
        channel->stopFlags = {c.stop};
        channel->levels = {30};
        CCustomChannelWnd* panel = Panel(show.customChannels.size() - 1);
        for (int i = 0; i < c.values.size(); i++) {
            // Cleared before each move, so the count further down covers this step alone.
            log.Clear();
            Move(panel, c.values[i]);
            // Does not take the scene out of the playing ones: after 40 the check below still
            // expects it there.
            page->Stop();
            // The speed follows the slider below the threshold as well: a move to 10 sets speed 10
            // while the scene stays off.
            EXPECT_EQ(scene->speed, c.values[i]);
            EXPECT_EQ(page->HasPlayingScene(scene), c.playing[i]) << c.start << c.stop << " " << c.values[i];
            // A start is expected just on the step from off to on. In the first row 40 gives one
            // call, and 60, with the scene already playing, gives none.
            const bool started = c.playing[i] && (i == 0 || !c.playing[i - 1]);
            EXPECT_EQ(log.Count(QStringLiteral("PageWnd.StartPlayingScene")), started ? 1 : 0) << c.values[i];
        }
        // The scene is shared by the cases, so it must be off again before the next one expects
        // its first value to find it stopped.
        page->StopScene(scene, false);
    }

    // A live options window showing one of the scenes follows the value; one showing
    // another scene, or hidden, does not.
    CRecordingLiveOptWnd options;
    host.liveOpt = &options;
    // The channel of the first case, which still holds the scene in its list.
    CCustomChannelWnd* panel = Panel(0);
    options.scene = scene;
    Move(panel, 70);
    options.visible = false;
    Move(panel, 71);
    options.visible = true;
    options.scene = nullptr;
    Move(panel, 72);
    // One entry for three moves: 71 came while the window was hidden and 72 while it showed no
    // scene.
    EXPECT_EQ(options.log, QStringList({"speed 70"}));
    // The options window is a local, so the host must let go of it before the test returns.
    host.liveOpt = nullptr;
}

TEST_F(CustomChannelWndTest, PlainChannelSetsAndReleasesItsAddresses)
{
    Plain();
    CCustomChannelWnd* panel = Panel(0);
    // isVisibleTo asks whether the button would show if the panel did, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(panel->GetDefaultButton()->isVisibleTo(panel));
    EXPECT_TRUE(panel->GetModeCtrl()->isVisibleTo(panel));
    // Empties the host's record, so that the output found after the click comes from the click.
    host.Take();
    // The click takes the channel to full: both addresses, the box and the value sent out must all
    // read 255.
    QTest::mouseClick(panel->GetIconButton(), Qt::LeftButton);
    EXPECT_EQ(show.liveLevels[0][1], 255);
    EXPECT_EQ(show.liveLevels[0][2], 255);
    EXPECT_EQ(panel->GetSpinBox()->value(), 255);
    // Live because both addresses are set; with one of the two it would be MODE_ON_OFF, as the
    // mode table further down has it.
    EXPECT_EQ(panel->GetModeCtrl()->m_nMode, CPresetModeCtrl::MODE_LIVE);
    EXPECT_TRUE(host.Take().contains(QStringLiteral("out ? 255 0..255")));

    Move(panel, 200);
    // Releasing clears the flags and puts slider and box at 0, but the channel keeps its 200. That
    // stored value is what Activate(true) brings back; if the 0 on the slider were written to the
    // channel, it would be lost.
    panel->Activate(false);
    EXPECT_FALSE(show.liveFlags[0][1] || show.liveFlags[0][2]);
    EXPECT_EQ(panel->GetSlider()->GetValue(), 0);
    EXPECT_EQ(panel->GetSpinBox()->value(), 0);
    EXPECT_FALSE(panel->IsActiv());
    EXPECT_EQ(show.customChannels.at(0)->value, 200);
    panel->Activate(true);
    EXPECT_EQ(show.liveLevels[0][1], 200);
    EXPECT_TRUE(show.liveFlags[0][2]);

    // Typed into the box: the slider follows and the value applies.
    panel->GetSpinBox()->setValue(17);
    EXPECT_EQ(panel->GetSlider()->GetValue(), 17);
    EXPECT_EQ(show.liveLevels[0][2], 17);
}

TEST_F(CustomChannelWndTest, MasterDefaultButtonAndTheComposedOutput)
{
    Plain();
    // Covers the same two addresses as the plain channel, so the master has something to scale.
    AddCustomChannel(show, CC_MASTER, QStringLiteral("Master"), {{0, {1, 2}}});
    CCustomChannelWnd* plain = Panel(0);
    CCustomChannelWnd* master = Panel(1);
    EXPECT_TRUE(master->GetDefaultButton()->isVisibleTo(master));
    EXPECT_FALSE(master->GetModeCtrl()->isVisibleTo(master));
    Move(plain, 200);
    Move(master, 80);
    EXPECT_TRUE(master->GetDefaultButton()->m_bState);

    // The levels the plain channel sets are not yet the output. The composition has to run before
    // outputLevels is read, and again after each change of the master.
    show.WriteDmxLevels();
    unsigned char curve[256];
    // The expected output is the level looked up in the curve for the master's value: entry 200 of
    // the table made for 80.
    DimmerCurves::Table(curve, 80);
    EXPECT_EQ(show.outputLevels[0][1], curve[200]);
    EXPECT_EQ(show.outputLevels[0][2], curve[200]);

    // The button acts on the press, so no release is sent. It swaps between the default and the
    // value before it: 80 goes to 50 and the state turns off, and the next press brings back 80
    // and turns it on.
    QTest::mousePress(master->GetDefaultButton(), Qt::LeftButton);
    EXPECT_EQ(show.customChannels.at(1)->value, 50);
    EXPECT_FALSE(master->GetDefaultButton()->m_bState);
    show.WriteDmxLevels();
    // At the default of 50 the master leaves the level as it is, so 200 comes out as 200.
    EXPECT_EQ(show.outputLevels[0][1], 200);
    QTest::mousePress(master->GetDefaultButton(), Qt::LeftButton);
    EXPECT_EQ(show.customChannels.at(1)->value, 80);
    EXPECT_TRUE(master->GetDefaultButton()->m_bState);
}

TEST_F(CustomChannelWndTest, UpdateAfterTheDialog)
{
    CCustomChannel* channel = Plain();
    CCustomChannelWnd* panel = Panel(0);
    Move(panel, 120);
    // Drops what the move sent, so that the check for an empty record covers the two updates
    // alone.
    host.Take();
    // A marker written behind the panel's back. If an update applied the slider's value again,
    // address 1 would jump from 7 to 120 or 40.
    show.liveLevels[0][1] = 7;

    channel->name = QStringLiteral("Renamed");
    panel->Update(channel);
    EXPECT_EQ(panel->GetTitle(), "Renamed");
    EXPECT_EQ(panel->GetSlider()->GetValue(), 120);
    EXPECT_EQ(show.liveLevels[0][1], 7);

    // Range and value change together here. The slider and the box must take over both, and still
    // nothing may reach the address or the host.
    channel->minimum = 10;
    channel->maximum = 100;
    channel->value = 40;
    panel->Update(channel);
    EXPECT_EQ(panel->GetSlider()->GetMin(), 10);
    EXPECT_EQ(panel->GetSlider()->GetMax(), 100);
    EXPECT_EQ(panel->GetSlider()->GetValue(), 40);
    EXPECT_EQ(panel->GetSpinBox()->maximum(), 100);
    EXPECT_EQ(panel->GetSpinBox()->value(), 40);
    EXPECT_EQ(show.liveLevels[0][1], 7);
    EXPECT_TRUE(host.Take().isEmpty());

    // A new kind swaps the mode control for the default button.
    channel->kind = CC_MASTER;
    panel->Update(channel);
    EXPECT_TRUE(panel->GetDefaultButton()->isVisibleTo(panel));
    EXPECT_FALSE(panel->GetModeCtrl()->isVisibleTo(panel));
}

TEST_F(CustomChannelWndTest, ModesFollowWhatIsEdited)
{
    Plain();
    // The entry under index 9 does not count towards the mode: in the case "both live" the flags
    // at [0][1] and [1][1] are enough for MODE_LIVE.
    AddCustomChannel(show, CC_DMX, QStringLiteral("Two entries"), {{0, {1}}, {1, {1}}, {9, {1}}});
    // Fetched once for all cases. No channel is added afterwards, so Panel does not rebuild and
    // both pointers hold.
    CPresetModeCtrl* mode = Panel(0)->GetModeCtrl();
    CPresetModeCtrl* twoEntries = Panel(1)->GetModeCtrl();
    CScene edited(QStringLiteral("Edited"));
    CFakePagesWnd pagesWnd(log);
    // In the points x is the first index and y the address. The last case has address 1 live and
    // both addresses marked in the edited scene, and expects MODE_ON: while a scene is edited its
    // marks decide, not the live flags.
    const struct {
        const char* what;
        QList<QPoint> live;
        QList<QPoint> masked;
        QList<QPoint> marked;
        bool masks;
        bool editing;
        int mode;
        int twoEntries;
    } cases[] = {
        {"address 1 live", {{0, 1}}, {}, {}, false, false, CPresetModeCtrl::MODE_ON_OFF, CPresetModeCtrl::MODE_ON_OFF},
        {"both live", {{0, 1}, {0, 2}, {1, 1}}, {}, {}, false, false, CPresetModeCtrl::MODE_LIVE,
         CPresetModeCtrl::MODE_LIVE},
        {"none live", {}, {}, {}, false, false, CPresetModeCtrl::MODE_OFF, CPresetModeCtrl::MODE_OFF},
        {"masked", {}, {{0, 1}, {0, 2}}, {}, true, false, CPresetModeCtrl::MODE_ON, CPresetModeCtrl::MODE_ON_OFF},
        {"edited scene", {{0, 1}}, {}, {{0, 1}, {0, 2}}, false, true, CPresetModeCtrl::MODE_ON,
         CPresetModeCtrl::MODE_ON_OFF},
    };
    for (const auto& c : cases) {
        // The three sources are cleared for each case, or flags of an earlier one would change the
        // mode of the next.
        show.liveFlags.Fill(0);
        show.maskFlags.Fill(0);
        edited.activChannels.Fill(0);
        for (const QPoint& p : c.live)
            show.liveFlags.Set(p.x(), p.y(), 1);
        for (const QPoint& p : c.masked)
            show.maskFlags[p.x()][p.y()] = 1;
        for (const QPoint& p : c.marked)
            edited.SetActivChannel(p.x(), p.y(), true);
        // The pages window's mode selects the mask flags, and editScene the marks of a scene; with
        // neither, the live flags are used.
        pagesWnd.mode = c.masks ? IPagesWnd::MODE_MASK_EDIT : IPagesWnd::MODE_NORMAL;
        show.links.pagesWnd = &pagesWnd;
        show.editScene = c.editing ? &edited : nullptr;
        wnd->UpdateActivChannels();
        EXPECT_EQ(mode->m_nMode, c.mode) << c.what;
        EXPECT_EQ(twoEntries->m_nMode, c.twoEntries) << c.what;
    }
    // Both the edited scene and the pages window are locals, so the show must not keep pointing at
    // them.
    show.editScene = nullptr;
    show.links.pagesWnd = nullptr;

    // This mode is kept by the update. The same flag gave MODE_ON_OFF in the first case.
    mode->m_nMode = CPresetModeCtrl::MODE_EFFECT;
    show.liveFlags.Set(0, 1, 1);
    wnd->UpdateActivChannels();
    EXPECT_EQ(mode->m_nMode, CPresetModeCtrl::MODE_EFFECT);
}

TEST_F(CustomChannelWndTest, Look)
{
    Plain()->color = QColor(70, 90, 60);
    AddCustomChannel(show, CC_MASTER, QStringLiteral("Master"), {{0, {5}}})->color = QColor(90, 60, 60);
    AddCustomChannel(show, CC_SPEED, QStringLiteral("Scenes speed"));
    show.liveCommandsLayout = QStringLiteral("0|1|2|3|4|5|6|-1");
    wnd->UpdateShow();
    wnd->resize(1400, 460);
    // Lets the posted layout events run, so that the panels have their final geometry before it is
    // used for the drag and the pixel check.
    QApplication::processEvents();
    Move(Panel(0), 180);
    Move(Panel(1), 72);
    // The test owns the data and deletes it at the end, once the leave event has ended the drag
    // that refers to it.
    QMimeData* data = CLiveCommandsWnd::CreateDragData(CLiveCmdWnd::TYPE_SPEED);
    DragOver(data, Panel(1)->geometry().center());
    ASSERT_TRUE(Panel(1)->IsHighlighted());
    EXPECT_TRUE(wnd->IsStripShown());

    // Taken while the drag is still over the master, so the picture holds the highlight and the
    // strip.
    const QImage grab = wnd->grab().toImage();
    // The result of the save is not checked, so a folder that cannot be written does not fail the
    // test.
    grab.save(qEnvironmentVariable("OB_PICTURES_DIR", QStringLiteral("/tmp")) + "/live_custom_channels.png");
    // The plain channel's own colour, the highlighted master in the skin's.
    const QRect plain = Panel(0)->geometry();
    EXPECT_EQ(grab.pixelColor(plain.left() + 5, plain.top() + 80), QColor(70, 90, 60));
    CPlaceholderScan scan;
    scan.Widget(wnd.get(), QStringLiteral("live-custom-channels"));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
    QDragLeaveEvent leave;
    QApplication::sendEvent(wnd.get(), &leave);
    delete data;
}

} // namespace
