// The effects window on a real show and generator, with fake editor windows registered for
// every effect type.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include <memory>
#include <vector>

#include "editors/EffectsWnd.h"
#include "effecteditors/EffectWnd.h"
#include "effecteditors/EffectWndFaces.h"
#include "effecteditors/EffectWndFactory.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "fixtures/Matrix.h"
#include "options/DravikIniFile.h"
#include "playback/EffectScene.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/Page.h"
#include "support/EffectSceneKit.h"
#include "support/FakeShowLinks.h"
#include "support/windows/FakeColorPicker.h"
#include "support/windows/SkinKit.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/OBBoxHook.h"
#include "widgets/TimeWidget.h"
#include "support/windows/LookKit.h"

namespace {

// An editor window as every editor starts: it edits a copy of the effect it is given (a new
// effect of its type without one) held by the generator, and writes down what the effects
// window asked of it.
class CFakeEditor : public CEffectWnd
{
public:
    // A null effect stands for a new one. The pointer is kept in given, so a test can tell whether
    // the window passed an existing effect or asked for a fresh one.
    CFakeEditor(eEffect type, CEffect* effect, CEffectGenerator* gen, QWidget* parent)
        : CEffectWnd(gen, parent), given(effect)
    {
        // The generator gets a copy, so edits made through it leave the scene's own effect as it
        // was until OK or Apply replaces it.
        generator->SetEffect(effect ? CopyEffect(effect) : CreateEffect(type));
        setMinimumSize(400, 160);
    }

    void UpdateLanguage() override { calls << QStringLiteral("UpdateLanguage"); }
    // As the editors do, a new effect takes the selected fixtures.
    void UpdateSelection(CMatrix* matrix) override
    {
        matrices << matrix;
        // Only a new effect with no fixtures yet is filled, so one that was opened for editing
        // keeps the fixtures it came with. The null passed to SetEffect afterwards must leave the
        // held effect in place, since the tests still read it from the generator once the window
        // is open.
        if (!given && generator->effect && generator->effect->fixtures.isEmpty() && pShow) {
            pShow->UpdateSelectedEffectFixtures(generator->effect);
            generator->SetEffect(nullptr);
        }
    }
    void SetCurStep(int step, int time) override { calls << QStringLiteral("SetCurStep %1 %2").arg(step).arg(time); }
    int GetCurStep() override { return curStep; }
    int GetCurStepTime() override { return curStepTime; }
    // Receives the tick after the effects window has scaled it to the scene's speed. The return
    // value is the position to display, and the default of -1 means there is none to report.
    int OnTimer(int elapsed) override
    {
        ticks << elapsed;
        return timerResult;
    }

    // The source effect, not owned. It is only compared with other pointers, as applying may
    // replace the object behind it.
    CEffect* given;
    QStringList calls;
    QList<CMatrix*> matrices;
    QList<int> ticks;
    int timerResult = -1;
    int curStep = -1;
    int curStepTime = -1;
};

// Takes part both as an editor and as the pan/tilt interface behind the tool-bar actions. Mode
// calls are logged by name, while Play and SwitchDirection change state that the window can read
// back for its pictures.
class CFakePanTiltEditor : public CFakeEditor, public IPanTiltEffectWnd
{
public:
    using CFakeEditor::CFakeEditor;
    void Play() override { playing = !playing; }
    void SwitchDirection() override
    {
        // The cast holds because the fixture creates this class for EFFECT_PANTILT alone, so the
        // generator's effect is of that kind.
        auto* effect = static_cast<CPanTiltEffect*>(generator->effect);
        effect->sens = !effect->sens;
    }
    void DefaultMode() override { calls << QStringLiteral("DefaultMode"); }
    void StartMode() override { calls << QStringLiteral("StartMode"); }
    void MoveMode() override { calls << QStringLiteral("MoveMode"); }
    void AddMode() override { calls << QStringLiteral("AddMode"); }
    void RemoveMode() override { calls << QStringLiteral("RemoveMode"); }
    bool IsPlaying() const override { return playing; }
    bool NeedsRecompute() const override { return recompute; }

    bool playing = false;
    // Set by a test to act as a preview stopped after a change, which OnParams turns into the
    // generator's computePending.
    bool recompute = false;
};

// Models the three transport states with two flags: stopped has neither set, playing has one, and
// paused has both, so a paused clip still counts as playing.
class CFakeMediaEditor : public CFakeEditor, public IMediaEffectWnd
{
public:
    using CFakeEditor::CFakeEditor;
    void Open() override { calls << QStringLiteral("Open"); }
    void Play() override
    {
        // The first call from the stopped state only starts. Each later call flips paused:
        // stopped, playing, paused, playing again.
        if (playing)
            paused = !paused;
        playing = true;
    }
    // Clears both flags together, as a leftover paused flag would make the next Play start in the
    // paused state. The recording flag is not touched.
    void Stop() override { playing = paused = false; }
    bool IsPlaying() const override { return playing; }
    bool IsPaused() const override { return paused; }
    void Options() override { calls << QStringLiteral("Options"); }
    void Select() override { calls << QStringLiteral("Select"); }
    void Record() override { recording = !recording; }
    bool IsRecording() const override { return recording; }

    bool playing = false;
    bool paused = false;
    bool recording = false;
};

// The raw static level of a channel, -1 without one.
int RawLevel(const CEffectScene* fx, int universe, int address)
{
    // Despite its name, GetChannelLevel returns an index into rawLevels, negative when the channel
    // has no entry, so the level needs a second lookup.
    const int index = fx->GetChannelLevel(universe, address);
    return index < 0 ? -1 : fx->rawLevels.at(index).level;
}

// The settings object of Dravik as `pIniFile` for a scope.
struct SScopedDravikIni {
    // The old pointer is saved before it is replaced. The destructor's body puts it back before
    // the ini member is destroyed, so pIniFile does not point at a dead object.
    SScopedDravikIni() : old(pIniFile) { pIniFile = &ini; }
    ~SScopedDravikIni() { pIniFile = old; }
    CIniFile* old;
    CDravikIniFile ini;
};

// Opens a CEffectsWnd on a real show and generator while the registered makers supply fake
// editors. A test normally selects fixtures, adds a scene, calls Open, changes the generator's
// effect as an editor would, then presses a button and checks the scene, the generator and the
// closeWnd arguments.
class EffectsWndTest : public ::testing::Test
{
protected:
    EffectsWndTest()
    {
        UseTestSkin(1);
        // The ten effect types that have an editor. Types 0 and 6 to 9 are left out on purpose,
        // and OpeningPicksTheEffectToEdit checks that they open nothing.
        for (int type : {1, 2, 3, 4, 5, 10, 11, 12, 13, 14}) {
            const auto t = static_cast<eEffect>(type);
            // The type is captured by value, because the lambda runs long after this loop has
            // ended.
            makers.emplace_back(new CScopedEffectWndMaker(t, [this, t](CEffect* e, CEffectGenerator* g, QWidget* p) {
                CFakeEditor* editor = nullptr;
                if (t == EFFECT_PANTILT)
                    editor = new CFakePanTiltEditor(t, e, g, p);
                else if (t == EFFECT_MATRIX_MEDIA)
                    editor = new CFakeMediaEditor(t, e, g, p);
                else
                    editor = new CFakeEditor(t, e, g, p);
                made << editor;
                return editor;
            }));
        }
    }
    ~EffectsWndTest() override
    {
        // The window goes first, while the show and the generator it refers to still exist. The
        // generator then drops any effect left pending, as Parameters leaves one.
        wnd.reset();
        show().effectGenerator.Release(true);
        SetOBBoxHook(nullptr);
    }

    CShow& show() { return kit.show(); }
    CEffectsWnd* Open(CScene* scene, eEffect type, bool edit)
    {
        // The new window is built before the assignment destroys the previous one, so for a moment
        // two exist. The old destructor must therefore not clear a show link that already belongs
        // to the new window.
        wnd = std::make_unique<CEffectsWnd>(&show().effectGenerator, nullptr);
        // A fresh spy for each window, so closes counts only the signals of the window opened
        // last.
        closes = std::make_unique<QSignalSpy>(wnd.get(), &CEffectsWndBase::closeWnd);
        // Drops an effect left by an earlier window, so that whatever the generator holds after
        // SetEffect comes from this opening.
        show().effectGenerator.Release(true);
        wnd->SetEffect(scene, type, edit);
        return wnd.get();
    }
    // Null while no editor is open. The cast relies on every editor coming from the makers above.
    CFakeEditor* Editor() const { return static_cast<CFakeEditor*>(wnd->effectWnd); }
    // A plain scene of the first page with one step, current.
    CScene* PlainScene()
    {
        // Index 1 needs two pages in the list. One is added only when it is missing, so repeated
        // calls share the page but each adds another scene.
        if (show().pages.size() < 2)
            show().AddPage(QStringLiteral("P1"));
        CScene* scene = show().pages.at(1)->AddScene(QStringLiteral("Plain"), false);
        // The step is empty but has to exist: editing a plain scene starts from its current step,
        // and without one no window opens.
        CSceneKit::AddStep(*scene, {});
        scene->curStep = scene->steps.first();
        return scene;
    }
    QStringList Items() const
    {
        QStringList items;
        for (int i = 0; i < wnd->channelCombo->count(); ++i)
            items << wnd->channelCombo->itemText(i);
        return items;
    }
    // Answers the next questions with `button`, recording their texts.
    void Answer(QMessageBox::StandardButton button)
    {
        // The hook stays set until the next Answer or the end of the test. Every box's text is
        // recorded, but only a message box is answered, and it must offer the given button because
        // the result of button() is used unchecked.
        SetOBBoxHook([this, button](QDialog* box, const COBBoxInfo& info) {
            questions << info.text;
            if (auto* question = qobject_cast<QMessageBox*>(box))
                question->button(button)->click();
        });
    }

    // Members are destroyed in reverse order, so the settings object, declared first, outlives the
    // show, the links and the window.
    SScopedDravikIni ini;
    CEffectSceneKit kit{6};
    CFakeShowLinks links{kit.show()};
    std::vector<std::unique_ptr<CScopedEffectWndMaker>> makers;
    // Not owned, and entries may outlive their editors. Only its size is read, to see whether an
    // editor was created at all.
    QList<CFakeEditor*> made;
    std::unique_ptr<CEffectsWnd> wnd;
    std::unique_ptr<QSignalSpy> closes;
    QStringList questions;
};

} // namespace

// Which effect the editor window gets, and whether one opens at all.
TEST_F(EffectsWndTest, OpeningPicksTheEffectToEdit)
{
    kit.SelectRange(1, 3);
    show().UpdateSelection();

    // Plain scene, edit, the current step in an effect block.
    CScene* plain = PlainScene();
    auto* chase = CEffectSceneKit::Chase(80);
    chase->loopLength = 4000;
    plain->effects.append(chase);
    // The same pointer goes into the scene's list and the step: the step is what leads the window
    // to the effect to edit.
    plain->curStep->effect = chase;
    Open(plain, EFFECT_TRICHRO, true);
    ASSERT_TRUE(wnd->effectWnd);
    EXPECT_EQ(Editor()->given, chase);
    // The window is never shown here, so isVisible would be false for any child widget; isHidden
    // reports an explicit hide instead. Actions keep their own visible flag, so isVisible works
    // for them.
    EXPECT_TRUE(wnd->applySelBtn->isHidden());
    EXPECT_TRUE(wnd->applyAllBtn->isHidden());
    EXPECT_TRUE(wnd->actTimeEdit->isVisible());
    EXPECT_EQ(wnd->timeEdit->time(), 4000);
    EXPECT_EQ(links.log.Count("FixturesWnd.SelectEffectFixtures"), 1);

    // Without a current step: no window.
    plain->curStep = nullptr;
    Open(plain, EFFECT_TRICHRO, true);
    EXPECT_FALSE(wnd->effectWnd);

    // An effect scene whose first effect is a chase: a gradient opens on a new effect.
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(80));
    // Although edit is true, the stored effect is of another type, so the editor gets null and
    // starts a new effect instead of misreading the chase.
    Open(fx, EFFECT_GRADIENT, true);
    ASSERT_TRUE(wnd->effectWnd);
    EXPECT_EQ(Editor()->given, nullptr);
    EXPECT_FALSE(wnd->applySelBtn->isHidden());
    EXPECT_FALSE(wnd->actTimeEdit->isVisible());
    // The scene is not playing, so the editor is told step -1 at time 0, and told only once.
    EXPECT_EQ(Editor()->calls.filter("SetCurStep"), QStringList({"SetCurStep -1 0"}));
    Open(fx, EFFECT_TRICHRO, true);
    EXPECT_EQ(Editor()->given, fx->effects.first());

    // Matrix types need a matrix in the current group; 0 and 6 to 9 name no window.
    for (int type : {0, 6, 7, 8, 9, 10, 14}) {
        SCOPED_TRACE(type);
        // An unchanged count shows that no editor was even constructed. Types 10 and 14 do have
        // makers, so for them it is the missing matrix that stops the opening.
        const int before = made.size();
        Open(fx, static_cast<eEffect>(type), false);
        EXPECT_FALSE(wnd->effectWnd);
        EXPECT_EQ(made.size(), before);
    }
    auto* matrix = new CMatrix(kit.rgb, 1, 4, 3);
    show().globalGroup->matrices.append(matrix);
    Open(fx, EFFECT_MATRIX_ANIM, false);
    EXPECT_TRUE(wnd->effectWnd);
}

// The channel choice of colour effects, from the first profile of the selection.
TEST_F(EffectsWndTest, ChannelListFollowsTheSelectedProfile)
{
    // Channel indexes follow the order of these calls: two dimmers at 0 and 1, cyan 2, magenta 3,
    // yellow 4, shutter 5. The two dimmers share the single Dimmer entry, which is why the
    // expected values jump from -2 to 2.
    CFixtureProfile* cmy = AddBuiltProfile(show(), QStringLiteral("cmy.dpf"), 2, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_DIMMER, {0, 1});
        AddTestChannel(m, CHANNEL_DIMMER, {0});
        AddTestChannel(m, CHANNEL_CYAN, {0});
        AddTestChannel(m, CHANNEL_MAGENTA, {0});
        AddTestChannel(m, CHANNEL_YELLOW, {0});
        AddTestChannel(m, CHANNEL_SHUTTER);
    });
    ASSERT_TRUE(cmy->HasMasterDimmers());
    CFixture* cmyFixture = kit.Patch(cmy, 1, 0);
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(80));
    auto* stored = static_cast<CColorEffect*>(fx->effects.first());

    struct SCase {
        const char* name;
        QList<CFixture*> selection;
        int stored;
        QStringList items;
        QList<int> values;
        int chosen;     // the effect's choice afterwards
    };
    // Negative values are the grouped choices: -1 for the whole colour and -2 for the dimmers; the
    // others are channel indexes. A stored 5 does not exist in a profile with channels 0 to 2, so
    // the choice falls back to -1, while a stored -2 is offered by the CMY profile and is kept.
    const QList<SCase> cases = {
        {"no profile", {}, 0, {"RGB"}, {-1}, -1},
        {"CMY with a master dimmer", {cmyFixture}, -2,
         {"CMY", "Dimmer", cmy->GetChannel(2)->name, cmy->GetChannel(3)->name, cmy->GetChannel(4)->name,
          cmy->GetChannel(5)->name},
         {-1, -2, 2, 3, 4, 5}, -2},
        {"a stored choice past the channels", {kit.fixtures.first()}, 5, {"RGB", "Red", "Green", "Blue"},
         {-1, 0, 1, 2}, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        show().curGroup->selectedFixtures = c.selection;
        show().UpdateSelection();
        // Written into the scene's effect before opening, since the window edits a copy. The
        // corrected choice is then read from that copy.
        stored->channel = c.stored;
        Open(fx, EFFECT_TRICHRO, true);
        ASSERT_TRUE(wnd->effectWnd);
        // Only the first two texts are compared, then the number of items; the values below cover
        // every entry.
        EXPECT_EQ(Items().mid(0, 2), c.items.mid(0, 2));
        EXPECT_EQ(Items().size(), c.items.size());
        QList<int> values;
        for (int i = 0; i < wnd->channelCombo->count(); ++i)
            values << wnd->channelCombo->itemData(i).toInt();
        EXPECT_EQ(values, c.values);
        auto* edited = static_cast<CColorEffect*>(show().effectGenerator.effect);
        EXPECT_EQ(edited->channel, c.chosen);
        EXPECT_EQ(wnd->channelCombo->currentData().toInt(), c.chosen);
        EXPECT_TRUE(wnd->actChannelCombo->isVisible());
    }

    // A curve has no channel choice: the list stays as it was.
    Open(fx, EFFECT_CURVE, false);
    // Open made a new window, so its list was never filled and is still empty.
    EXPECT_EQ(wnd->channelCombo->count(), 0);
    EXPECT_FALSE(wnd->actChannelCombo->isVisible());
}

// Choosing the dimmers sets the show's flags and empties the static levels, which Cancel
// gives back.
TEST_F(EffectsWndTest, ChannelChoiceAndCancelKeepStaticLevels)
{
    // Channels 0 and 1 are dimmers, 2 is the colour dimmer and 3 to 5 are red, green and blue. The
    // static level set on channel 5 below is therefore on blue.
    CFixtureProfile* dimmed = AddBuiltProfile(show(), QStringLiteral("dimmed.dpf"), 2, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_DIMMER, {0, 1});
        AddTestChannel(m, CHANNEL_DIMMER, {0});
        AddTestChannel(m, CHANNEL_COLOR_DIMMER, {0});
        AddTestChannel(m, CHANNEL_RED, {0});
        AddTestChannel(m, CHANNEL_GREEN, {0});
        AddTestChannel(m, CHANNEL_BLUE, {0});
    });
    CFixture* fixture = kit.Patch(dimmed, 1, 0);
    kit.Select({fixture});
    show().UpdateSelection();
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(80));
    fx->AddStaticLevel(dimmed, 5, 90);
    // A second level on a raw channel, universe 2 address 7, so that both kinds of static level
    // are emptied and restored.
    fx->AddStaticLevel(2, 7, 33);
    show().editScene = fx;

    Open(fx, EFFECT_TRICHRO, true);
    ASSERT_EQ(Items().mid(0, 3), QStringList({"RGB", "Dimmer", "Color Dimmer"}));
    wnd->channelCombo->setCurrentIndex(1);
    EXPECT_TRUE(show().dimmerEffectEdit);
    EXPECT_FALSE(show().colorDimmerEffectEdit);
    EXPECT_TRUE(fx->profileLevels.isEmpty());
    EXPECT_TRUE(fx->rawLevels.isEmpty());
    // Emptying the levels through the channel choice must not count as an edit of them by the
    // user.
    EXPECT_FALSE(fx->staticLevelsChanged);
    // Moving from Dimmer to Color Dimmer has to clear the first flag as well as set the second,
    // and stores -3 as the effect's channel.
    wnd->channelCombo->setCurrentIndex(2);
    EXPECT_FALSE(show().dimmerEffectEdit);
    EXPECT_TRUE(show().colorDimmerEffectEdit);
    EXPECT_EQ(static_cast<CColorEffect*>(show().effectGenerator.effect)->channel, -3);

    // The copy changed: Cancel asks, and No drops the effect but not the levels.
    show().effectGenerator.effect->modified = true;
    Answer(QMessageBox::No);
    QTest::mouseClick(wnd->cancelBtn, Qt::LeftButton);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(fx->GetEffectLevels(dimmed)->levels.size(), 1);
    ASSERT_EQ(fx->rawLevels.size(), 1);
    EXPECT_EQ(RawLevel(fx, 2, 7), 33);
    // The scene's own effect still has -1, because the choice of -3 was made on the copy that
    // Cancel dropped.
    EXPECT_EQ(static_cast<CColorEffect*>(fx->effects.first())->channel, -1);
    EXPECT_EQ(show().effectGenerator.effect, nullptr);
    ASSERT_EQ(closes->size(), 1);
    // Cancel reports true, true; OK and Apply selected report true, false; Parameters reports
    // false, true, the one case where the effect stays pending.
    EXPECT_EQ(closes->first(), QVariantList({true, true}));
}

// The preview plays at the speed of the playing scene, fixed when the window opens.
TEST_F(EffectsWndTest, PreviewFollowsThePlayingSceneSpeed)
{
    kit.SelectRange(1, 2);
    CScene* scene = PlainScene();
    CPage* page = show().pages.at(1);
    page->playingScenes.append(new CPlayScene(page, scene));
    // Pairs of scene speed and the time the editor gets for a 25 ms tick. Speed 50 passes it
    // unchanged, and speed 25 gives 13. The scale is not linear, as 100 gives 385, and speed 0
    // still gives 1, so the preview never stands still.
    const QList<QPair<int, int>> cases = {{50, 25}, {0, 1}, {100, 385}, {25, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        scene->speed = c.first;
        Open(scene, EFFECT_TRICHRO, false);
        wnd->OnTimer(25);
        // Changing the speed after opening must not alter the second tick, which is why both
        // recorded values are expected to be equal.
        scene->speed = 50;
        wnd->OnTimer(25);
        EXPECT_EQ(Editor()->ticks, QList<int>({c.second, c.second}));
    }
    // Only a position the window reports reaches the time display.
    Editor()->timerResult = 1234;
    wnd->OnTimer(25);
    EXPECT_EQ(wnd->timeWidget->m_strTime, CTimeWidget::FormatTime(1234));
    // With -1 the display keeps 1234 and does not jump back to zero.
    Editor()->timerResult = -1;
    wnd->OnTimer(25);
    EXPECT_EQ(wnd->timeWidget->m_strTime, CTimeWidget::FormatTime(1234));
}

// While edits do not reach the output, DMX On/Off blinks every 500 ms of ticks, in step
// across windows.
TEST_F(EffectsWndTest, DmxOnOffBlinksWhileEditsAreMuted)
{
    CScene* scene = PlainScene();
    // Has no effect set and is driven only by ticks, to show that the blink state belongs to the
    // class and not to one window.
    CEffectsWnd other(&show().effectGenerator, nullptr);
    Open(scene, EFFECT_NONE, false);
    EXPECT_EQ(wnd->enableDmxPicture, 50);
    ini.ini.m_bEnableDmx = false;
    wnd->UpdateEnableDmx();
    EXPECT_EQ(wnd->enableDmxPicture, 51);
    EXPECT_EQ(wnd->timeWidget->m_pen.color(), QColor(255, 0, 0));
    // Both are static and keep what earlier tests left, so without this reset the tick numbers
    // below would not hold.
    CEffectsWnd::s_blinkCount = 0;
    CEffectsWnd::s_blinkState = false;
    // 300 ms in one window, then the next window carries the count on.
    for (int tick = 0; tick < 12; ++tick)
        wnd->OnTimer(25);
    // 12 ticks make 300 ms, short of a flip, so the picture is still the one UpdateEnableDmx set.
    EXPECT_EQ(wnd->enableDmxPicture, 51);
    QList<int> pictures;
    for (int tick = 1; tick <= 48; ++tick) {
        other.OnTimer(25);
        // Counting the 12 ticks before, tick 7 is at 475 ms and shows the starting picture 50,
        // tick 8 reaches 500 ms and flips to 51, and tick 28 reaches 1000 ms and flips back to 50.
        if (tick == 7 || tick == 8 || tick == 28)
            pictures << other.enableDmxPicture;
    }
    EXPECT_EQ(pictures, QList<int>({50, 51, 50}));
    ini.ini.m_bEnableDmx = true;
    wnd->UpdateEnableDmx();
    // 40 ticks are 1000 ms, two full blink periods, after which the picture is still the enabled
    // one.
    for (int tick = 0; tick < 40; ++tick)
        wnd->OnTimer(25);
    EXPECT_EQ(wnd->enableDmxPicture, 50);
}

// OK and the Apply buttons hand the edited copy to the show.
TEST_F(EffectsWndTest, ApplyingReplacesTheSourceEffect)
{
    kit.SelectRange(1, 3);
    show().UpdateSelection();
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(80));

    // Apply selected starts the scene on the selection at the window's step.
    Open(fx, EFFECT_TRICHRO, true);
    static_cast<CColorEffect*>(show().effectGenerator.effect)->intensity = 55;
    // The position the editor reports when Apply is pressed. The playing copy is expected to start
    // at this step, which curStepIndex confirms after the tick.
    Editor()->curStep = 1;
    Editor()->curStepTime = 10;
    // The scene is not playing yet, so there is no running copy for Apply all to rebuild.
    EXPECT_FALSE(wnd->applyAllBtn->isEnabled());
    QTest::mouseClick(wnd->applySelBtn, Qt::LeftButton);
    ASSERT_EQ(closes->size(), 1);
    EXPECT_EQ(closes->first(), QVariantList({true, false}));
    EXPECT_EQ(static_cast<CColorEffect*>(fx->effects.first())->intensity, 55);
    EXPECT_EQ(fx->effects.size(), 1);
    EXPECT_EQ(show().effectGenerator.effect, nullptr);
    EXPECT_FALSE(wnd->effectWnd);
    kit.Tick();
    ASSERT_EQ(kit.Copies(fx).size(), 1);
    EXPECT_EQ(kit.Copies(fx).first()->curStepIndex, 1);

    // OK replaces the source and leaves the playing copy alone; Apply all rebuilds it.
    CEffectScene* copy = kit.Copies(fx).first();
    Open(fx, EFFECT_TRICHRO, true);
    EXPECT_TRUE(wnd->applyAllBtn->isEnabled());
    QTest::mouseClick(wnd->okBtn, Qt::LeftButton);
    // The same pointer as before shows that OK did not rebuild the playing copy.
    EXPECT_EQ(kit.Copies(fx), QList<CEffectScene*>({copy}));
    // Gives the source a different value first, so the 70 found in the playing copy can only come
    // from the edit made after opening.
    static_cast<CColorEffect*>(fx->effects.first())->intensity = 40;
    Open(fx, EFFECT_TRICHRO, true);
    static_cast<CColorEffect*>(show().effectGenerator.effect)->intensity = 70;
    QTest::mouseClick(wnd->applyAllBtn, Qt::LeftButton);
    kit.Tick();
    ASSERT_FALSE(kit.Copies(fx).isEmpty());
    EXPECT_EQ(static_cast<CColorEffect*>(kit.Copies(fx).last()->GetEffect())->intensity, 70);
}

// The scene takes the effect's default name only over an empty or generated name.
TEST_F(EffectsWndTest, ApplyingNamesTheScene)
{
    kit.SelectRange(1, 2);
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(80));
    // Taken before the window opens, because OK replaces this effect object.
    const QString generated = fx->effects.first()->GetDefaultName();
    // An empty name and "Effect 3" count as free to replace. Lower-case "effect 3" is kept, so the
    // match is case-sensitive.
    const QList<QPair<QString, QString>> cases = {
        {"", generated}, {"Effect 3", generated}, {"My effect", "My effect"}, {"effect 3", "effect 3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first.toStdString());
        fx->name = c.first;
        Open(fx, EFFECT_TRICHRO, true);
        wnd->OnOk();
        EXPECT_EQ(fx->name, c.second);
    }
}

// After OK the settings keep a copy of the effect as the type's default, for some types.
TEST_F(EffectsWndTest, OkKeepsTheDefaultEffectOfSomeTypes)
{
    kit.SelectRange(1, 2);
    // Types 10 to 14 open only when the current group has a matrix.
    show().globalGroup->matrices.append(new CMatrix(kit.rgb, 1, 4, 3));
    for (int type : {1, 2, 3, 4, 5, 10, 11, 12, 13, 14}) {
        SCOPED_TRACE(type);
        // Every type is offered a default first, so a null afterwards means that this type does
        // not keep one, not merely that none was ever given.
        ini.ini.SetDefaultEffect(type, CreateEffect(type));
        CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(80));
        Open(fx, static_cast<eEffect>(type), false);
        ASSERT_TRUE(wnd->effectWnd);
        CEffect* edited = show().effectGenerator.effect;
        // An arbitrary mark that shows the stored default came from this edit and not from the
        // effect set above.
        edited->phase = 17;
        wnd->OnOk();
        CEffect* kept = ini.ini.GetDefaultEffect(type);
        const bool keeps = type == 1 || type == 2 || type == 4 || type == 10 || type == 13;
        ASSERT_EQ(kept != nullptr, keeps);
        if (kept) {
            EXPECT_EQ(kept->type, type);
            EXPECT_EQ(kept->phase, 17);
            // The settings must hold their own object, as sharing the scene's effect would tie the
            // default to later edits and to the scene's lifetime.
            EXPECT_NE(kept, fx->effects.first());
        }
    }
}

// Editing an effect block of a plain scene drops the fixtures whose channels are all
// unselected, with their marks in the scene.
TEST_F(EffectsWndTest, PlainSceneEditDropsUnselectedFixtures)
{
    // Channels bound to their beam: a fixture whose beam is unselected has no selected channel.
    CFixtureProfile* beamed = AddBuiltProfile(show(), QStringLiteral("beamed.dpf"), 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_RED, {0});
        AddTestChannel(m, CHANNEL_GREEN, {0});
        AddTestChannel(m, CHANNEL_BLUE, {0});
    });
    QList<CFixture*> fixtures;
    for (int i = 0; i < 3; ++i) {
        // Three channels each, so the fixtures take addresses 0 to 2, 3 to 5 and 6 to 8 of
        // universe 1. The middle one is the fixture that gets dropped.
        fixtures << kit.Patch(beamed, 1, 3 * i);
        fixtures.last()->selectedBeam.SelectAll();
    }
    show().curGroup->selectedFixtures = fixtures;
    show().UpdateSelection();
    CScene* scene = show().AddPage(QStringLiteral("P1"))->AddScene(QStringLiteral("Plain"), false);
    Open(scene, EFFECT_TRICHRO, false);
    ASSERT_EQ(show().effectGenerator.effect->fixtures.size(), 3);
    wnd->OnOk();
    ASSERT_FALSE(scene->steps.isEmpty());
    // The edit below finds its effect through the current step, so the step built by OK is made
    // current by hand.
    scene->curStep = scene->steps.first();
    ASSERT_TRUE(scene->curStep->effect);
    ASSERT_TRUE(scene->IsActivChannel(1, 3));
    // The fixture stays in the selected list and only its beam is unselected, so it is the missing
    // channel selection that removes it.
    fixtures.at(1)->selectedBeam.ResetSelection();

    Open(scene, EFFECT_TRICHRO, true);
    ASSERT_TRUE(wnd->effectWnd);
    QTest::mouseClick(wnd->okBtn, Qt::LeftButton);
    ASSERT_EQ(scene->effects.size(), 1);
    // Read again after OK, since the edited copy has replaced the earlier effect object.
    CEffect* built = scene->effects.first();
    EXPECT_TRUE(built->fixtures.contains(fixtures.at(0)));
    EXPECT_FALSE(built->fixtures.contains(fixtures.at(1)));
    for (int a = 3; a < 6; ++a)
        EXPECT_FALSE(scene->IsActivChannel(1, a)) << a;
    EXPECT_TRUE(scene->IsActivChannel(1, 0));
}

// Cancel without a change closes at once; Parameters keeps the effect for the effect-scene
// editor.
TEST_F(EffectsWndTest, CancelAndParameters)
{
    kit.SelectRange(1, 2);
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(80));
    CEffect* source = fx->effects.first();
    // Set although no question is expected: if Cancel did ask, its text would be recorded and the
    // check for an empty list would fail.
    Answer(QMessageBox::No);
    Open(fx, EFFECT_TRICHRO, true);
    QTest::mouseClick(wnd->cancelBtn, Qt::LeftButton);
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(fx->effects.first(), source);
    EXPECT_EQ(show().effectGenerator.effect, nullptr);
    EXPECT_EQ(closes->first(), QVariantList({true, true}));

    // A change asked about, Yes runs OK.
    Answer(QMessageBox::Yes);
    Open(fx, EFFECT_TRICHRO, true);
    show().effectGenerator.effect->modified = true;
    show().effectGenerator.effect->phase = 31;
    QTest::mouseClick(wnd->cancelBtn, Qt::LeftButton);
    EXPECT_EQ(questions, QStringList({"Do you want to save your changes?"}));
    EXPECT_EQ(fx->effects.first()->phase, 31);
    EXPECT_EQ(closes->first(), QVariantList({true, false}));

    // Parameters: the effect stays pending, computed first when the pan/tilt preview
    // was stopped after a change.
    for (bool recompute : {false, true}) {
        // Each round leaves its effect pending in the generator, and the release inside Open
        // clears it before the next round.
        Open(fx, EFFECT_PANTILT, false);
        static_cast<CFakePanTiltEditor*>(Editor())->recompute = recompute;
        CEffect* pending = show().effectGenerator.effect;
        wnd->OnParams();
        // The same object must survive the closing of the editor, because the effect-scene editor
        // goes on with it.
        EXPECT_EQ(show().effectGenerator.effect, pending);
        EXPECT_EQ(show().effectGenerator.computePending, recompute);
        EXPECT_FALSE(wnd->effectWnd);
        EXPECT_EQ(closes->first(), QVariantList({false, true}));
    }
}

// The window is the show's effects window while it lives; the faders page's refresh sets the
// edit flags of the edited kind.
TEST_F(EffectsWndTest, EngineLinkAndEditChannels)
{
    kit.SelectRange(1, 2);
    show().UpdateSelection();
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(80));
    Open(fx, EFFECT_PANTILT, false);
    EXPECT_EQ(show().links.effectsWnd, static_cast<IEffectsWnd*>(wnd.get()));
    // A stale flag of the other kind, to show that the refresh clears it as well as setting the
    // pan/tilt flag.
    show().colorEffectEdit = true;
    // Opening the window also writes to the log, so it is cleared to count only the update made by
    // this one call.
    links.log.Clear();
    show().links.effectsWnd->UpdateEditChannels(true);
    EXPECT_TRUE(show().panTiltEffectEdit);
    EXPECT_FALSE(show().colorEffectEdit);
    EXPECT_EQ(links.log.Count("MainWnd.UpdateDmxLevels"), 1);

    Open(fx, EFFECT_GRADIENT, false);
    show().links.effectsWnd->UpdateEditChannels(true);
    EXPECT_TRUE(show().colorEffectEdit);
    EXPECT_FALSE(show().panTiltEffectEdit);
    EXPECT_TRUE(show().editFlags[0][0]);
    wnd.reset();
    // The destructor has to clear the link, or the show would go on calling a deleted window.
    EXPECT_EQ(show().links.effectsWnd, nullptr);
}

// Fixed levels of raw channels play with the effect scene.
TEST_F(EffectsWndTest, RawStaticLevelsPlayWithTheScene)
{
    kit.SelectRange(1, 2);
    show().UpdateSelection();
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(80));
    // A cursor move writes into the scene being edited, so the level set below lands in its
    // rawLevels.
    show().editScene = fx;
    Open(fx, EFFECT_TRICHRO, true);
    show().UpdateCursorChannelLevel(0, 100, 200);
    ASSERT_EQ(RawLevel(fx, 0, 100), 200);
    QTest::mouseClick(wnd->applySelBtn, Qt::LeftButton);
    // Editing is switched off completely before playback is checked, so the 200 at the output must
    // come from the playing copy and not from the edit channels.
    show().editScene = nullptr;
    show().ResetEditChannels();
    kit.Tick();
    ASSERT_EQ(kit.Copies(fx).size(), 1);
    CEffectScene* copy = kit.Copies(fx).first();
    // A raw channel has no patched fixture, so its recorded levels are found through the virtual
    // fixture for that address.
    CFixture* raw = show().GetVirtualFixture(0, 100);
    ASSERT_GT(copy->steps.size(), 1);
    // The fixed level has to be in every step, or it would drop out during part of the loop.
    for (CStep* step : copy->steps) {
        CRecordRef record = step->GetFixtLevels(raw);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->GetLevel(0), 200);
    }
    EXPECT_TRUE(copy->IsPlayChan(0, 100));
    kit.Tick();
    show().WriteDmxLevels();
    EXPECT_EQ(show().outputLevels[0][100], 200);
}

// Apply selected needs a selected fixture; Apply all an edited effect of a playing scene.
TEST_F(EffectsWndTest, ApplyButtonsFollowSelectionAndPlay)
{
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(80));
    struct SCase {
        const char* name;
        bool select, edit, playing;
        bool applySel, applyAll;
    };
    // The order matters: nothing stops the scene once it plays, so the cases without playback must
    // come first.
    const QList<SCase> cases = {
        {"nothing selected", false, true, false, false, false},
        {"selected, not playing", true, true, false, true, false},
        {"a new effect of a playing scene", true, false, true, true, false},
        {"edited, playing", true, true, true, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the scene once; the last case reuses the copy started by the one before it.
        if (c.playing && kit.Copies(fx).isEmpty()) {
            kit.SelectRange(1, 2);
            show().StartPlaying(fx, -1, -1);
            kit.Tick();
        }
        if (c.select)
            kit.SelectRange(1, 2);
        else
            kit.SelectNone();
        Open(fx, EFFECT_TRICHRO, c.edit);
        EXPECT_EQ(wnd->applySelBtn->isEnabled(), c.applySel);
        EXPECT_EQ(wnd->applyAllBtn->isEnabled(), c.applyAll);
    }
}

// The tool-bar actions of the pan/tilt and media editors.
TEST_F(EffectsWndTest, ActionsOfPanTiltAndMedia)
{
    kit.SelectRange(1, 2);
    show().globalGroup->matrices.append(new CMatrix(kit.rgb, 1, 4, 3));
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(80));
    CFakeColorPicker picker;
    // Turned on beforehand, so that the check after Release shows it was switched off again.
    picker.SetWholeColor(true);
    links.presetsWnd.effectColorPicker = &picker;

    Open(fx, EFFECT_PANTILT, false);
    auto* panTilt = static_cast<CFakePanTiltEditor*>(Editor());
    const QList<QAction*> modes = {wnd->actDefault, wnd->actStart, wnd->actMove, wnd->actAdd, wnd->actRemove};
    for (QAction* action : modes)
        EXPECT_TRUE(action->isVisible());
    EXPECT_TRUE(wnd->actDefault->isChecked());
    for (QAction* mode : modes) {
        mode->trigger();
        // The five modes exclude each other, so exactly the one triggered last is checked.
        for (QAction* action : modes)
            EXPECT_EQ(action->isChecked(), action == mode);
    }
    EXPECT_EQ(panTilt->calls.filter("Mode").size(), 5);
    wnd->actPlay->trigger();
    // The pictures seen here are 41 for a playing pan/tilt preview, 42 for playing media, and 40
    // for media that is paused or stopped.
    EXPECT_EQ(wnd->playPicture, 41);
    wnd->actSwitchDirection->trigger();
    EXPECT_EQ(wnd->switchDirectionPicture, 19);
    // A time other than zero, without which the reset by Release could not be seen.
    wnd->timeWidget->UpdateTime(900);
    wnd->Release();
    EXPECT_FALSE(wnd->actPlay->isVisible());
    EXPECT_FALSE(wnd->actDefault->isVisible());
    EXPECT_EQ(wnd->timeWidget->m_strTime, CTimeWidget::FormatTime(0));
    EXPECT_FALSE(picker.IsWholeColor());

    Open(fx, EFFECT_MATRIX_MEDIA, false);
    auto* media = static_cast<CFakeMediaEditor*>(Editor());
    EXPECT_TRUE(wnd->actOpen->isVisible());
    EXPECT_TRUE(wnd->actSelect->isVisible());
    EXPECT_TRUE(wnd->actApplySel->isVisible());
    EXPECT_FALSE(wnd->actPlay->isVisible());
    // Media playback actions stay hidden until the editor sends this signal. Stop is still
    // disabled afterwards because nothing is playing.
    emit media->updateActions(true, true);
    EXPECT_TRUE(wnd->actPlay->isVisible());
    EXPECT_TRUE(wnd->actSelect->isChecked());
    EXPECT_FALSE(wnd->actStop->isEnabled());
    wnd->actPlay->trigger();
    EXPECT_EQ(wnd->playPicture, 42);
    EXPECT_FALSE(wnd->actOpen->isEnabled());
    EXPECT_TRUE(wnd->actStop->isEnabled());
    // The editor's own signal takes the same route as the Play action. As this is the second Play,
    // it pauses.
    emit media->play();
    EXPECT_EQ(wnd->playPicture, 40);
    EXPECT_TRUE(media->paused);
    wnd->actRecord->trigger();
    EXPECT_TRUE(wnd->actRecord->isChecked());
    // Stopping brings back the state before playback: opening is allowed again, and Record is
    // unchecked although it was on.
    emit media->stop();
    EXPECT_EQ(wnd->playPicture, 40);
    EXPECT_TRUE(wnd->actOpen->isEnabled());
    EXPECT_FALSE(wnd->actRecord->isChecked());
    EXPECT_FALSE(wnd->actStop->isEnabled());
    wnd->actApplySel->trigger();
    EXPECT_TRUE(static_cast<CMatrixColorEffect*>(show().effectGenerator.effect)->applySel);
    EXPECT_TRUE(wnd->actApplySel->isChecked());
    wnd->Release();
    for (QAction* action : {wnd->actOpen, wnd->actSelect, wnd->actApplySel, wnd->actChannelCombo})
        EXPECT_FALSE(action->isVisible());
}

// The window around a fake editor, for a plain scene and an effect scene.
TEST_F(EffectsWndTest, Look)
{
    kit.SelectRange(1, 3);
    show().UpdateSelection();
    CScene* plain = PlainScene();
    CEffectScene* fx = kit.AddFx(CEffectSceneKit::Chase(80));
    // The cast gives both entries the same pointer type, which the braced list needs in order to
    // be deduced.
    for (CScene* scene : {plain, static_cast<CScene*>(fx)}) {
        Open(scene, EFFECT_TRICHRO, false);
        wnd->resize(900, 300);
        wnd->show();
        // Lets the pending layout and show events run, so the picture and the sizes checked below
        // are final.
        QApplication::processEvents();
        const QString name = scene == plain ? QStringLiteral("plain") : QStringLiteral("effect");
        SaveLook(wnd->grab(), QStringLiteral("effects_wnd_%1").arg(name));
        EXPECT_EQ(wnd->toolBar->iconSize(), QSize(24, 24));
        EXPECT_EQ(wnd->channelCombo->width(), 120);
        EXPECT_FALSE(wnd->actCopyLive->toolTip().isEmpty());
        // The editor must be the scroll area's own widget, so that one larger than the window can
        // be scrolled.
        EXPECT_EQ(wnd->scrollArea->widget(), wnd->effectWnd);
    }
}
