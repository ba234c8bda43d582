// The default effects offered when fixtures join the patch: what the profiles call for,
// the dialog, the layout of what it creates, the effects' parameters and the start.

#include <QCheckBox>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <vector>

#include "effects/EffectGenerator.h"
#include "effects/PresetEffect.h"
#include "fixtures/Matrix.h"
#include "fixtures/OBMode.h"
#include "mainwindow/AddEffectsDlg.h"
#include "mainwindow/DefaultEffects.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "playback/EffectScene.h"
#include "show/Group.h"
#include "support/SceneKit.h"
#include "support/ShowKit.h"
#include "support/windows/DravikKit.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/TableCheckBox.h"

// Rows of the dialog in failure messages.
static void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "[" << list.join(" | ").toStdString() << "]";
}

namespace {

// One preset of a channel under test. Both ends belong to the range, so 0 to 80 followed by 81 to
// 160 leaves no value free between them.
struct SPreset {
    obPresetType type;
    int start;
    int end;
};
// A channel of a test profile. An empty preset list makes a channel without presets, which is
// enough for colour and pan/tilt since those effects go by the channel type.
struct SChannel {
    obChannelType type;
    std::vector<SPreset> presets;
};

const COBColor BLACK(0, 0, 0, 0);
const COBColor RED(255, 0, 0, 0);
const COBColor GREEN(0, 255, 0, 0);
const COBColor BLUE(0, 0, 255, 0);
const COBColor WHITE(255, 255, 255, 0);
const COBColor DEEP_BLUE(0, 57, 229, 0);

// Takes the first `count` entries of the default colours. Nothing checks the bound, so `count`
// must not exceed the length of defaultClrArray.
QList<COBColor> Palette(int count)
{
    QList<COBColor> colours;
    for (int i = 0; i < count; ++i)
        colours << defaultClrArray[i];
    return colours;
}

// Turns colours into text, so that a failed comparison prints readable lists through PrintTo. Two
// lists count as equal when their texts are equal.
QStringList Strings(const QList<COBColor>& colours)
{
    QStringList list;
    for (const COBColor& c : colours)
        list << c.GetStrColor();
    return list;
}

// Every channel type that has a preset effect, each with its presets covering 0 to 255.
const std::vector<SChannel> ALL_PRESETS = {
    {CHANNEL_DIMMER, {{PRESET_DIMMER, 0, 255}}},
    {CHANNEL_SHUTTER, {{PRESET_SHUTTER_OPEN, 0, 80}, {PRESET_SHUTTER_CLOSED, 81, 160}, {PRESET_STROBE, 161, 255}}},
    {CHANNEL_FOCUS, {{PRESET_FOCUS, 0, 255}}},
    {CHANNEL_IRIS, {{PRESET_IRIS, 0, 255}}},
    {CHANNEL_PRISM, {{PRESET_PRISM, 0, 255}}},
    {CHANNEL_PRISM_ROT, {{PRESET_PRISM_ROT, 0, 255}}},
    {CHANNEL_PRISM_INDEX, {{PRESET_PRISM_INDEX, 0, 255}}},
    {CHANNEL_ZOOM, {{PRESET_ZOOM, 0, 255}}},
    {CHANNEL_GOBO_ROT, {{PRESET_GOBO_ROT, 0, 255}}},
    {CHANNEL_GOBO_INDEX, {{PRESET_GOBO_INDEX, 0, 255}}},
};
// The three types sit together in one profile, because the colour effects are offered for the set
// and not for a single channel.
const std::vector<SChannel> RGB = {{CHANNEL_RED, {}}, {CHANNEL_GREEN, {}}, {CHANNEL_BLUE, {}}};
const std::vector<SChannel> PAN_TILT = {{CHANNEL_PAN, {}}, {CHANNEL_TILT, {}}};

} // namespace

// Runs the main window's effect creation with the dialog answered by a hook. A test sets
// `untickAll` and `accept` before Create, then reads what was offered from `dialogs` and what was
// created from Ids. `dialogs` and the show's scenes pile up over several calls, so tests that
// compare them again clear them in between.
class DravikEffectsTest : public DravikWindowTest
{
protected:
    void SetUp() override
    {
        DravikWindowTest::SetUp();
        // The add-effects dialog is answered as `answer` says; other boxes are recorded.
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            // The cast gives null for any other box. Such a box is noted as title and text and
            // closed at once, so the test goes on and can check `boxes` later.
            auto* dlg = qobject_cast<CAddEffectsDlg*>(box);
            if (!dlg) {
                boxes << info.title + "|" + info.text;
                box->close();
                return;
            }
            QStringList rows;
            for (int r = 0; r < dlg->pTable->rowCount(); ++r) {
                // Column 0 holds the tick box, column 1 the name and column 2 the group, so a row
                // reads like "Dimmer|Preset".
                const QString row = dlg->pTable->item(r, 1)->text() + "|" + dlg->pTable->item(r, 2)->text();
                rows << row;
                // The row is already recorded here, so `dialogs` holds what was offered, including
                // rows that are then unticked. Rows start ticked, which is why one click turns a
                // row off.
                if (untickAll || untick.contains(row)) {
                    auto* cell = qobject_cast<CTableCheckBox*>(dlg->pTable->cellWidget(r, 0));
                    QTest::mouseClick(cell->m_pCheckBox, Qt::LeftButton);
                }
            }
            dialogs << rows;
            auto* buttons = dlg->findChild<CCustomButtonBox*>();
            // The buttons are clicked with the mouse rather than calling accept() or reject(), so
            // the dialog's own button handling is tested as well.
            QTest::mouseClick(accept ? buttons->m_pOk : buttons->m_pCancel, Qt::LeftButton);
        });
    }

    // A profile of the show's library with these channels and presets.
    CFixtureProfile* Profile(const std::vector<SChannel>& channels)
    {
        auto* profile = new CFixtureProfile();
        // The count of profiles makes the path unique within the library: with two profiles there,
        // the next one is p2.dpf.
        profile->path = QStringLiteral("p%1.dpf").arg(window->show.profiles.size());
        for (const SChannel& c : channels) {
            COBChannel* channel = AddTestChannel(profile->modes[0], c.type);
            for (const SPreset& p : c.presets)
                AddTestPreset(channel, p.type, p.start, p.end);
        }
        // Update runs once all channels and presets are in, and before the profile joins the
        // show's library.
        profile->Update();
        window->show.profiles.append(profile);
        return profile;
    }
    void Create(QList<CFixtureProfile*> profiles, CMatrix* matrix = nullptr, bool start = false)
    {
        window->CreateEffects(profiles, matrix, start);
    }
    // The default-effect numbers of the show's effect scenes, in grid order.
    QList<int> Ids() const
    {
        QList<int> ids;
        // A scene without an effect is listed as -2, which keeps it apart from the -1 of an effect
        // that was not made from a default.
        for (const CEffectScene* fx : window->show.effectScenes)
            ids << (fx->GetEffect() ? fx->GetEffect()->defaultId : -2);
        return ids;
    }
    // Finds a created effect by its default number. The result is null both when no scene has that
    // number and when its effect is of another type, so a wrong class fails the same check as a
    // missing effect.
    template <typename T> T* Effect(int id) const
    {
        CEffectScene* fx = window->show.GetEffectFromId(id);
        return fx ? dynamic_cast<T*>(fx->GetEffect()) : nullptr;
    }
    // A fixture of `profile` patched and selected, so that started effects play on it.
    void PatchAndSelect(CFixtureProfile* profile)
    {
        // The fixture must be in the patch and its channels updated before it is selected. The
        // assignment replaces the current group's selection, so this fixture is the only one
        // selected.
        CFixture* fixture = AddTestFixture(window->show, profile, 0, 0);
        window->show.UpdateFixtureChannels();
        window->show.curGroup->selectedFixtures = {fixture};
    }
    // The numbers of the effect scenes that have a playing copy after the next tick, in order.
    QList<int> PlayingIds()
    {
        // Effects are started by request and show up as copies in playingEffects, so one tick of
        // 25 runs before the list is read.
        window->show.OnTimer(25);
        QList<int> ids;
        // A copy points back to the scene in the grid through sourceScene; copies without one are
        // skipped. The scene's effect is read without a null check, so tests must not play a scene
        // that has no effect.
        for (const CEffectScene* copy : window->show.playingEffects)
            if (copy->sourceScene)
                ids << copy->sourceScene->GetEffect()->defaultId;
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    QList<QStringList> dialogs;
    QStringList untick;
    bool untickAll = false;
    bool accept = true;
};

TEST_F(DravikEffectsTest, DimmerChannelFreeRange)
{
    // The dimmer preset brings its channel effect only when the presets leave more than
    // ten values in one piece. A channel without presets brings no effect of its own: its
    // channel effect comes only with a preset effect. (The patch gives a dimmer channel
    // without presets a Dimmer preset over its whole range.)
    struct SCase {
        obChannelType type;
        std::vector<SPreset> presets;
        QList<int> ids;
    };
    // At the ends of the channel the limit lies between ten and eleven free values: 0 to 245
    // leaves 246 to 255, ten values, and brings no 50, while 0 to 244 leaves eleven and does.
    // Between two presets the distance of their bounds decides: 110 - 100 = 10 brings none, 111 -
    // 100 = 11 brings it.
    const std::vector<SCase> cases = {
        {CHANNEL_DIMMER, {{PRESET_DIMMER, 0, 200}}, {0, 50}},
        {CHANNEL_DIMMER, {{PRESET_DIMMER, 0, 244}}, {0, 50}},
        {CHANNEL_DIMMER, {{PRESET_DIMMER, 0, 245}}, {0}},
        {CHANNEL_DIMMER, {{PRESET_DIMMER, 11, 255}}, {0, 50}},
        {CHANNEL_DIMMER, {{PRESET_DIMMER, 10, 255}}, {0}},
        {CHANNEL_DIMMER, {{PRESET_DIMMER, 0, 100}, {PRESET_DIMMER, 110, 255}}, {0}},
        {CHANNEL_DIMMER, {{PRESET_DIMMER, 0, 100}, {PRESET_DIMMER, 111, 255}}, {0, 50}},
        {CHANNEL_DIMMER, {{PRESET_GOBO, 0, 100}}, {}},
        {CHANNEL_DIMMER, {}, {0}},
        {CHANNEL_GOBO_ROT, {}, {}},
    };
    Dravik& w = Started();
    for (size_t i = 0; i < cases.size(); ++i) {
        const SCase& c = cases[i];
        // Effects the show already has are not offered again, so each case must start with none.
        // The list holds plain pointers: the scenes are deleted first, then the list is cleared so
        // that nothing reads the dangling entries.
        qDeleteAll(w.show.effectScenes);
        w.show.effectScenes.clear();
        dialogs.clear();
        Create({Profile({{c.type, c.presets}})});
        EXPECT_EQ(Ids(), c.ids) << "case " << i;
        // One row stands for both effects. The channel effect 50 has no row of its own and is
        // created along with the ticked preset row.
        EXPECT_EQ(dialogs, c.ids.isEmpty() ? QList<QStringList>() : QList<QStringList>{{"Dimmer|Preset"}})
            << "case " << i;
    }
    EXPECT_TRUE(boxes.isEmpty());

    // The two effects: the preset with its slider, and the fader over the whole channel.
    qDeleteAll(w.show.effectScenes);
    w.show.effectScenes.clear();
    // Cleared here so that the check at the end proves that creating the effects marked the show
    // as modified.
    w.show.mainWndFlags.modified = false;
    Create({Profile({{CHANNEL_DIMMER, cases.front().presets}})});
    auto* preset = Effect<CPresetEffect>(0);
    auto* channel = Effect<CPresetEffect>(50);
    ASSERT_TRUE(preset && channel);
    EXPECT_EQ(preset->channelTypes, QList<int>{CHANNEL_DIMMER});
    EXPECT_EQ(preset->channelIndexes, QList<int>{-1});
    EXPECT_EQ(preset->presetTypes, QList<int>{PRESET_DIMMER});
    EXPECT_EQ(preset->presetEffectTypes, QList<int>{0});
    EXPECT_EQ(preset->presetIndexes, QList<int>{-1});
    EXPECT_TRUE(preset->cursor);
    EXPECT_EQ(channel->channelTypes, QList<int>{CHANNEL_DIMMER});
    EXPECT_EQ(channel->channelIndexes, QList<int>{-1});
    // An empty preset list is what makes this the fader over the whole channel, while effect 0 is
    // bound to the dimmer preset.
    EXPECT_TRUE(channel->presetTypes.isEmpty());
    EXPECT_TRUE(channel->cursor);
    // Both scenes carry the same name, so the tests look them up by number and not by name.
    EXPECT_EQ(w.show.GetEffectFromId(0)->name, "Dimmer");
    EXPECT_EQ(w.show.GetEffectFromId(50)->name, "Dimmer");
    EXPECT_TRUE(w.show.mainWndFlags.modified);
}

TEST_F(DravikEffectsTest, ImportedPatchOffersItsEffects)
{
    // Another project with one fixture of two dimmer channels.
    {
        // The kit has a block of its own, so its show is gone before the main window starts and
        // the saved file is the only thing the two share.
        CSceneKit kit;
        kit.Patch(2, 0, 10);
        kit.show().UpdateShow(true, false);
        QString message;
        ASSERT_TRUE(kit.show().Save(Path("other.xk3"), message)) << message.toStdString();
    }
    Dravik& w = Started();
    ASSERT_TRUE(w.show.ImportPatch(Path("other.xk3")));
    // Two dimmer channels still give a single row, because effects are offered by type and not
    // channel by channel.
    EXPECT_EQ(dialogs, QList<QStringList>{{"Dimmer|Preset"}});
    EXPECT_EQ(Ids(), QList<int>{0});
    w.show.mainWndFlags.modified = false;
}

TEST_F(DravikEffectsTest, PatchingAgainOffersWhatIsMissing)
{
    Dravik& w = Started();
    // The dimmer preset leaves 201 to 255 free, so channel effect 50 comes with it. The two
    // shutter presets cover the whole channel, so no channel effect comes with them.
    CFixtureProfile* profile = Profile({
        {CHANNEL_DIMMER, {{PRESET_DIMMER, 0, 200}}},
        {CHANNEL_SHUTTER, {{PRESET_SHUTTER_OPEN, 0, 127}, {PRESET_SHUTTER_CLOSED, 128, 255}}},
    });
    PatchAndSelect(profile);
    Create({profile});
    EXPECT_EQ(dialogs, (QList<QStringList>{{"Dimmer|Preset", "Shutter open|Preset", "Shutter closed|Preset"}}));
    // The channel effect follows directly after its preset effect, before the effects of the next
    // type.
    EXPECT_EQ(Ids(), (QList<int>{0, 50, 1, 2}));

    // The user deleted the open shutter: only it is offered again.
    ASSERT_TRUE(w.show.RemoveEffectScene(w.show.effectScenes.indexOf(w.show.GetEffectFromId(1))));
    dialogs.clear();
    Create({profile});
    EXPECT_EQ(dialogs, (QList<QStringList>{{"Shutter open|Preset"}}));
    // The recreated effect goes to the end of the list instead of its former place, so 1 now comes
    // after 2.
    EXPECT_EQ(Ids(), (QList<int>{0, 50, 2, 1}));

    // Everything there: no dialog, but the start step runs: the dimmer at full, the open
    // shutter.
    dialogs.clear();
    // A value other than 100 is set first, so the 100 checked below can only come from the start
    // step.
    Effect<CPresetEffect>(0)->value = 30;
    Create({profile}, nullptr, true);
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(Ids().size(), 4);
    EXPECT_EQ(Effect<CPresetEffect>(0)->value, 100);
    EXPECT_EQ(Effect<CPresetEffect>(1)->value, 50);
    // Effects 50 and 2 exist as well but stay stopped: the start step picks the dimmer preset and
    // the open shutter.
    EXPECT_EQ(PlayingIds(), (QList<int>{0, 1}));

}

TEST_F(DravikEffectsTest, WhichGroupsAreOffered)
{
    Dravik& w = Started();
    // The lists also fix the order of the rows, and that the matrix rows follow the colour rows
    // when both are offered.
    const QStringList colours = {"RGB|Trichro",          "RGBW|Trichro",         "Rainbow Short|Trichro",
                                 "Rainbow Long|Trichro", "Random Color|Trichro", "Random White|Trichro",
                                 "Wave|Trichro"};
    const QStringList matrix = {"Circles|Matrix", "Wave|Matrix", "Fountain|Matrix", "Text|Matrix", "GIF|Matrix"};
    QStringList panTilt;
    for (const QString& name : PANTILT_EFFECTS)
        panTilt << name + "|Pan Tilt";
    struct SCase {
        const char* what;
        std::vector<SChannel> channels;
        bool withMatrix;
        QStringList rows;
    };
    // A matrix brings its rows only together with colour channels. Dimmers or pan and tilt
    // arranged in a matrix get the same rows as without one.
    const std::vector<SCase> cases = {
        {"dimmers in a matrix", {{CHANNEL_DIMMER, {}}}, true, {"Dimmer|Preset"}},
        {"colour", RGB, false, colours},
        {"colour in a matrix", RGB, true, colours + matrix},
        {"pan and tilt", PAN_TILT, true, panTilt},
    };
    for (const SCase& c : cases) {
        qDeleteAll(w.show.effectScenes);
        w.show.effectScenes.clear();
        dialogs.clear();
        // The dialog is cancelled in every case: the rows are recorded before the click on Cancel,
        // and the last check of the loop shows that nothing was created.
        accept = false;
        CFixtureProfile* profile = Profile(c.channels);
        CMatrix* grid = nullptr;
        if (c.withMatrix) {
            // Numbered one past the matrices already in the global group, so the first gets 1. The
            // size is 4 columns by 3 rows.
            grid = new CMatrix(profile, w.show.globalGroup->matrices.size() + 1, 4, 3);
            w.show.globalGroup->matrices.append(grid);
        }
        Create({profile}, grid);
        // value(0) gives an empty list when no dialog came up, so a missing dialog shows as a
        // failed comparison instead of an access past the end.
        EXPECT_EQ(dialogs.value(0), c.rows) << c.what;
        EXPECT_EQ(dialogs.size(), c.rows.isEmpty() ? 0 : 1) << c.what;
        EXPECT_TRUE(w.show.effectScenes.isEmpty()) << c.what;
    }
}

TEST_F(DravikEffectsTest, EachGroupStartsARowOfItsOwn)
{
    Dravik& w = Started();
    ASSERT_NE(w.pPagesWnd, nullptr);
    // The grid fills its scroll area: held at 700 pixels, it shows five buttons per row.
    w.pPagesWnd->pPageWnd->setFixedWidth(700);
    // The new width reaches the layout with the pending events, so the buttons per row are read
    // only after they ran. The positions below all rest on five per row.
    QCoreApplication::processEvents();
    ASSERT_EQ(w.pPagesWnd->pPageWnd->GetNbButPerRow(), 5);
    // An effect of the user's in row 1: the default effects start below it.
    int col = 2;
    int row = 1;
    // This effect is not one of the defaults, so Ids lists it as -1. It stays first in the list,
    // which is why the checks below read the scenes from index 1.
    w.show.AddEffectScene(col, row, 5)->effects.append(new CTrichroEffect(80));
    const int r = 2;

    // ALL_PRESETS leaves no value free, so no channel effects join in and each created effect
    // matches one row of the dialog.
    std::vector<SChannel> channels = ALL_PRESETS;
    channels.insert(channels.end(), RGB.begin(), RGB.end());
    Create({Profile(channels)});
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs.first().size(), NB_PRESET_EFFECTS + NB_TRICHRO_EFFECTS);

    QList<int> expected = {-1};
    for (int k = 0; k < NB_PRESET_EFFECTS; ++k)
        expected << k;
    for (int k = 0; k < NB_TRICHRO_EFFECTS; ++k)
        expected << TRICHRO_EFFECT_ID + k;
    ASSERT_EQ(Ids(), expected);
    // The presets fill the grid from the left, five to a row: k = 7 lands in column 2 of row 2 + 7
    // / 5 = 3.
    for (int k = 0; k < NB_PRESET_EFFECTS; ++k) {
        const CEffectScene* fx = w.show.effectScenes.at(1 + k);
        EXPECT_EQ(QPoint(fx->column, fx->row), QPoint(k % 5, r + k / 5)) << k;
    }
    // The presets take up three rows, so the colours begin at r + 3 = 5 in column 0 even where the
    // last preset row still has room. Their k = 6 lands in column 1 of row 6.
    for (int k = 0; k < NB_TRICHRO_EFFECTS; ++k) {
        const CEffectScene* fx = w.show.effectScenes.at(1 + NB_PRESET_EFFECTS + k);
        EXPECT_EQ(QPoint(fx->column, fx->row), QPoint(k % 5, r + 3 + k / 5)) << k;
    }
}

TEST_F(DravikEffectsTest, NothingCreatedButTheStartStillRuns)
{
    Dravik& w = Started();
    // The preset covers the whole channel, so creating from this profile gives effect 0 alone,
    // without 50.
    CFixtureProfile* dimmer = Profile({{CHANNEL_DIMMER, {{PRESET_DIMMER, 0, 255}}}});
    CFixtureProfile* shutter = Profile({{CHANNEL_SHUTTER, {{PRESET_SHUTTER_OPEN, 0, 127}}}});
    PatchAndSelect(dimmer);
    Create({dimmer});
    ASSERT_EQ(Ids(), QList<int>{0});

    struct SCase {
        const char* what;
        bool untickAll;
        bool accept;
    };
    // Two ways to create nothing: OK with no row left ticked, and Cancel with the rows still
    // ticked. In both the show stays unmodified, yet the dimmer that was already there starts.
    for (const SCase& c : {SCase{"every row unticked", true, true}, SCase{"Cancel", false, false}}) {
        untickAll = c.untickAll;
        accept = c.accept;
        dialogs.clear();
        w.show.mainWndFlags.modified = false;
        Create({shutter}, nullptr, true);
        EXPECT_EQ(dialogs, QList<QStringList>{{"Shutter open|Preset"}}) << c.what;
        EXPECT_EQ(Ids(), QList<int>{0}) << c.what;
        EXPECT_FALSE(w.show.mainWndFlags.modified) << c.what;
        EXPECT_EQ(PlayingIds(), QList<int>{0}) << c.what;
        // The playing copy is stopped and a tick run, so the next round and the edit mode check
        // begin with nothing playing.
        w.show.StopPlaying(w.show.GetEffectFromId(0), true);
        w.show.OnTimer(25);
    }

    // In DMX edit mode with the effects window open nothing happens at all.
    untickAll = false;
    accept = true;
    dialogs.clear();
    // The edit mode flag and the effects page are set together for this call and put back right
    // after it. The shutter effect is still missing, so without them the dialog would come up as
    // in the cases above.
    w.bEditMode = true;
    w.pPagesWnd->iEditMode = CPagesWnd::EDIT_EFFECT;
    Create({shutter}, nullptr, true);
    w.pPagesWnd->iEditMode = CPagesWnd::EDIT_GRID;
    w.bEditMode = false;
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(Ids(), QList<int>{0});
    // Nothing plays here although the start was asked for: this case skips the start step too,
    // unlike Cancel.
    EXPECT_TRUE(PlayingIds().isEmpty());
}

TEST_F(DravikEffectsTest, CreatedEffectsCarryTheirParameters)
{
    Dravik& w = Started();
    std::vector<SChannel> channels = ALL_PRESETS;
    // All groups go into one profile, so a single dialog, accepted as it is, creates every effect
    // whose parameters are checked below.
    for (const auto* group : {&RGB, &PAN_TILT})
        channels.insert(channels.end(), group->begin(), group->end());
    CFixtureProfile* profile = Profile(channels);
    auto* grid = new CMatrix(profile, 1, 4, 3);
    w.show.globalGroup->matrices.append(grid);
    Create({profile}, grid);
    ASSERT_EQ(Ids().size(), NB_PRESET_EFFECTS + NB_TRICHRO_EFFECTS + NB_MATRIX_EFFECTS + NB_PANTILT_EFFECTS);

    // Preset effects: channel and preset types, second type, slider (else the value 50).
    struct SPresetCase {
        int channel;
        int preset;
        int type2;
        bool cursor;
    };
    const SPresetCase presets[NB_PRESET_EFFECTS] = {
        {7, 4, 0, true},   {15, 19, 0, false}, {15, 20, 0, false}, {15, 21, 0, true}, {16, 24, 0, true},
        {13, 12, 0, true}, {19, 31, 2, false}, {20, 32, 0, true},  {20, 32, 1, true}, {21, 33, 0, true},
        {14, 15, 0, true}, {9, 8, 0, true},    {9, 8, 1, true},    {10, 9, 0, true},
    };
    for (int k = 0; k < NB_PRESET_EFFECTS; ++k) {
        const SPresetCase& c = presets[k];
        auto* fx = Effect<CPresetEffect>(k);
        ASSERT_NE(fx, nullptr) << k;
        EXPECT_EQ(w.show.GetEffectFromId(k)->name, PRESET_EFFECTS[k]);
        EXPECT_EQ(fx->channelTypes, QList<int>{c.channel}) << k;
        EXPECT_EQ(fx->presetTypes, QList<int>{c.preset}) << k;
        EXPECT_EQ(fx->presetEffectTypes, QList<int>{c.type2}) << k;
        EXPECT_EQ(fx->cursor, c.cursor) << k;
        if (!c.cursor) {
            EXPECT_EQ(fx->value, 50) << k;
        }
    }

    // Colour effects: gradients with pegs at i / n and the first colour again at 1.0;
    // chases with their type, size, number, fade (steps of 40 ms) and colours.
    const QList<COBColor> rgb = {RED, GREEN, BLUE};
    const QList<COBColor> rgbw = {RED, GREEN, BLUE, WHITE};
    auto* g100 = Effect<CGradientEffect>(100);
    auto* g101 = Effect<CGradientEffect>(101);
    ASSERT_TRUE(g100 && g101);
    for (CGradientEffect* g : {g100, g101}) {
        EXPECT_EQ(g->length, 10000);
        EXPECT_EQ(g->gradType, 1);
    }
    EXPECT_EQ(Strings(g100->pegColors), Strings(rgb + QList<COBColor>{RED}));
    // The positions are compared without a tolerance, so they must be the very doubles that i / n
    // gives. Three colours make four pegs, because red comes back at the end.
    EXPECT_EQ(g100->pegPositions, (QList<double>{0.0, 1.0 / 3, 2.0 / 3, 1.0}));
    EXPECT_EQ(Strings(g101->pegColors), Strings(rgbw + QList<COBColor>{RED}));
    EXPECT_EQ(g101->pegPositions, (QList<double>{0.0, 0.25, 0.5, 0.75, 1.0}));
    // The random colours are the default palette with its first entry replaced by black, so seven
    // palette colours remain.
    QList<COBColor> randomColours = Palette(8);
    randomColours[0] = BLACK;
    // In each row below `number` equals the length of the colour list, 8 or 2. A fade of 80 is two
    // steps of 40 ms and 440 is eleven.
    struct SChaseCase {
        int id;
        int type;
        int size;
        int number;
        int fade;
        QList<COBColor> colours;
    };
    const std::vector<SChaseCase> chases = {
        {102, 0, 1, 8, 440, Palette(8)}, {103, 0, 40, 8, 80, Palette(8)},      {104, 3, 5, 8, 80, randomColours},
        {105, 3, 5, 2, 80, {BLACK, WHITE}}, {106, 1, 10, 2, 80, {BLACK, DEEP_BLUE}},
    };
    for (const SChaseCase& c : chases) {
        auto* fx = Effect<CTrichroEffect>(c.id);
        ASSERT_NE(fx, nullptr) << c.id;
        EXPECT_EQ(fx->trichroType, c.type) << c.id;
        EXPECT_EQ(fx->size, c.size) << c.id;
        EXPECT_EQ(fx->number, c.number) << c.id;
        EXPECT_EQ(fx->fade, c.fade) << c.id;
        EXPECT_EQ(Strings(fx->colors), Strings(c.colours)) << c.id;
    }

    // Matrix effects: bound to the matrix with its rows and columns, fade 80.
    struct SMatrixCase {
        int id;
        int type;
        int size;
        int number;
        bool vertical;
        QList<COBColor> colours;
    };
    const std::vector<SMatrixCase> anims = {
        {200, 0, 2, 8, false, Palette(8)},
        {201, 7, 4, 8, false, Palette(8)},
        {202, 2, 4, 2, true, {BLACK, DEEP_BLUE}},
    };
    for (const SMatrixCase& c : anims) {
        auto* fx = Effect<CMatrixAnimEffect>(c.id);
        ASSERT_NE(fx, nullptr) << c.id;
        EXPECT_EQ(fx->matrixType, c.type) << c.id;
        EXPECT_EQ(fx->size, c.size) << c.id;
        EXPECT_EQ(fx->number, c.number) << c.id;
        EXPECT_EQ(fx->vertical, c.vertical) << c.id;
        EXPECT_EQ(Strings(fx->colors), Strings(c.colours)) << c.id;
    }
    auto* text = Effect<CMatrixTextEffect>(203);
    auto* gif = Effect<CMatrixGifEffect>(204);
    ASSERT_TRUE(text && gif);
    // The five effects differ in class but share this base, so what they have in common is checked
    // in one loop. All five were found by the checks above, hence no further null check.
    for (int id = 200; id <= 204; ++id) {
        auto* fx = Effect<CMatrixColorEffect>(id);
        EXPECT_EQ(fx->matrix, grid) << id;
        // The matrix is held by the global group's list; the effects only point to it.
        EXPECT_FALSE(fx->ownsMatrix) << id;
        EXPECT_EQ(QSize(fx->cols, fx->rows), QSize(grid->beamWidth, grid->beamHeight)) << id;
        EXPECT_EQ(fx->fade, 80) << id;
        EXPECT_EQ(w.show.GetEffectFromId(id)->name, MATRIX_EFFECTS[id - 200]);
    }
    // Guards the comparison in the loop, which would also hold if the matrix and the effects had
    // the same wrong size.
    EXPECT_EQ(QSize(grid->beamWidth, grid->beamHeight), QSize(4, 3));
    EXPECT_EQ(text->text, "WELCOME");
    EXPECT_EQ(text->font.family(), "Arial");
    EXPECT_EQ(text->font.pointSize(), 8);
    EXPECT_EQ(QPoint(text->hOffset, text->vOffset), QPoint(0, 2));
    EXPECT_EQ(text->textDirection, DIR_LEFT);
    EXPECT_EQ(text->textColor, DEEP_BLUE);
    EXPECT_EQ(text->backColor, BLACK);
    EXPECT_FALSE(text->fadeTime);
    EXPECT_EQ(gif->file, "System/Effects/Spirals/Spiral (3).gif");

    // Pan/tilt effects: the figure the generator builds from the shape and the number of
    // control points, 4 path points per control point, the phase; "Center" stands still
    // in the middle.
    struct SFigureCase {
        int id;
        int shape;
        int controls;
        int phase;
    };
    // 307 and 308 repeat shapes 1 and 2 of 300 and 301 with a phase of 20. 309 uses shape 1 with a
    // single control point, which leaves no path to move along.
    const std::vector<SFigureCase> figures = {
        {300, 1, 4, 0}, {301, 2, 4, 0}, {302, 3, 5, 0},  {303, 4, 5, 0},  {304, 5, 5, 0},
        {305, 6, 4, 0}, {306, 0, 5, 0}, {307, 1, 4, 20}, {308, 2, 4, 20}, {309, 1, 1, 0},
    };
    for (const SFigureCase& c : figures) {
        auto* fx = Effect<CPanTiltEffect>(c.id);
        ASSERT_NE(fx, nullptr) << c.id;
        EXPECT_EQ(w.show.GetEffectFromId(c.id)->name, PANTILT_EFFECTS[c.id - 300]);
        // The expected figure comes from a separate generator run on a local effect, so the test
        // needs no tables of points. Shape, counts and, for one point, its position must be set
        // before SetEffect, which reads them.
        CPanTiltEffect expected;
        expected.shapeType = c.shape;
        expected.nbControls = c.controls;
        expected.nbPtsPerCtrl = 4;
        if (c.controls == 1) {
            expected.ctrlX = {32767};
            expected.ctrlY = {32767};
        }
        CPanTiltGenerator().SetEffect(&expected);
        EXPECT_EQ(fx->shapeType, c.shape) << c.id;
        EXPECT_EQ(fx->phase, c.phase) << c.id;
        EXPECT_EQ(fx->nbPtsPerCtrl, 4) << c.id;
        // The count is read back from `expected` after the generator ran, not taken from the
        // table, so a change the generator makes to it applies to both sides. Five control points
        // give a path of 5 * 4 = 20 points.
        EXPECT_EQ(fx->nbControls, expected.nbControls) << c.id;
        EXPECT_EQ(fx->shapePan.size(), expected.nbControls * 4) << c.id;
        // A random figure differs from one run to the next, so for that shape only the counts are
        // compared and not the points.
        if (c.shape != PT_SHAPE_RANDOM) {
            EXPECT_EQ(fx->ctrlX, expected.ctrlX) << c.id;
            EXPECT_EQ(fx->ctrlY, expected.ctrlY) << c.id;
            EXPECT_EQ(fx->shapePan, expected.shapePan) << c.id;
        }
    }
    EXPECT_EQ(Effect<CPanTiltEffect>(309)->ctrlX, QVector<int>{32767});
    EXPECT_EQ(Effect<CPanTiltEffect>(309)->ctrlY, QVector<int>{32767});
    // The show's figure generator keeps no default effect.
    EXPECT_EQ(w.show.effectGenerator.panTiltGenerator.effect, nullptr);
}

TEST_F(DravikEffectsTest, DialogRowsAndChecks)
{
    Started();
    CAddEffectsDlg dlg;
    // The position in a list is the effect's number within its group: presets 0 and 2, colour
    // effect 1 and pan/tilt effect 9 are offered, and an empty list offers none. InitTable builds
    // the rows from these lists, so they are set first.
    dlg.presetChecks = {true, false, true};
    dlg.trichroChecks = {false, true};
    dlg.matrixChecks = {};
    dlg.panTiltChecks = {false, false, false, false, false, false, false, false, false, true};
    dlg.InitTable();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));

    EXPECT_EQ(dlg.windowTitle(), "Effects");
    EXPECT_TRUE(dlg.windowFlags() & Qt::Tool);
    EXPECT_NE(dlg.findChild<QLabel*>()->text().indexOf("Select the Effect(s)"), -1);
    EXPECT_EQ(dlg.pTable->horizontalHeaderItem(1)->text(), "Name");
    EXPECT_EQ(dlg.pTable->horizontalHeaderItem(2)->text(), "Type");
    EXPECT_TRUE(dlg.bHasRows);
    QStringList rows;
    for (int r = 0; r < dlg.pTable->rowCount(); ++r) {
        rows << dlg.pTable->item(r, 1)->text() + "|" + dlg.pTable->item(r, 2)->text();
        // Enabled is the only flag, so the name can be neither selected nor edited.
        EXPECT_EQ(dlg.pTable->item(r, 1)->flags(), Qt::ItemIsEnabled);
    }
    EXPECT_EQ(rows, (QStringList{"Dimmer|Preset", "Shutter closed|Preset", "RGBW|Trichro", "Center|Pan Tilt"}));

    // Each box edits its own group's entry, off and on again.
    auto box = [&dlg](int row) { return qobject_cast<CTableCheckBox*>(dlg.pTable->cellWidget(row, 0))->m_pCheckBox; };
    // Rows and list positions differ, since entries that are false get no row: row 1 stands for
    // presetChecks[2] and row 3 for panTiltChecks[9].
    QTest::mouseClick(box(1), Qt::LeftButton);
    QTest::mouseClick(box(3), Qt::LeftButton);
    EXPECT_EQ(dlg.presetChecks, (QList<bool>{true, false, false}));
    EXPECT_EQ(dlg.trichroChecks, (QList<bool>{false, true}));
    EXPECT_FALSE(dlg.panTiltChecks.at(9));
    QTest::mouseClick(box(3), Qt::LeftButton);
    EXPECT_TRUE(dlg.panTiltChecks.at(9));

    // Return accepts, Escape rejects.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    // Escape has hidden the dialog, so it is shown again before Return is tried.
    dlg.show();
    QTest::keyClick(&dlg, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    // Without offered entries the table stays empty.
    CAddEffectsDlg empty;
    // Entries are present here but all false, which has to count as nothing offered.
    empty.presetChecks = {false, false};
    empty.InitTable();
    EXPECT_EQ(empty.pTable->rowCount(), 0);
    EXPECT_FALSE(empty.bHasRows);
}

TEST_F(DravikEffectsTest, SpiralAnimationBesideTheProgram)
{
    // The build puts the program's files beside it (the program's folder is its working
    // folder); the animation must be one Qt reads, with several frames.
    const QString path = QCoreApplication::applicationDirPath() + "/../dravik/" + DEFAULT_GIF_EFFECT_FILE;
    QMovie movie(path);
    ASSERT_TRUE(movie.isValid()) << path.toStdString();
    // QMovie reports 0 frames for a format that cannot tell its count, so this also rules out such
    // a file.
    EXPECT_GT(movie.frameCount(), 1);
    // The movie is not started, so a frame has to be loaded by hand before currentImage has
    // anything to return.
    ASSERT_TRUE(movie.jumpToFrame(0));
    EXPECT_FALSE(movie.currentImage().isNull());
}
