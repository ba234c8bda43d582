// Orbena's effects window on a real show: the kinds the selection enables, opening and
// closing an editor (the presets panel, the editing lock, the show's effect flags), the
// targets an effect drives, the channel list, the default effects and the buttons.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "effects/CurveEffect.h"
#include "effects/Effect.h"
#include "effectwindows/EffectFrameWnd.h"
#include "support/windows/EffectsWndKit.h"
#include "support/windows/FakeColorPicker.h"
#include "widgets/OBBoxHook.h"

namespace orbena {

namespace {

// Row numbers of the effects list, in the order the window builds its entries. The tests index
// wnd->items, IsEntryEnabled and Press with them, so a reordered list has to be matched here;
// ROW_PANTILT, for example, is 3.
enum { ROW_GRADIENT, ROW_TRICHRO, ROW_CURVE, ROW_PANTILT, ROW_MATRIX, ROW_GIF, ROW_MEDIA, ROW_TEXT };

class OrbenaEffectsWndTest : public CEffectsWndKit
{
protected:
    // Gathers the states in row order, so that one comparison checks the whole list; a length
    // other than NB_KINDS fails it too.
    QList<bool> Enabled() const
    {
        QList<bool> states;
        for (int row = 0; row < CEffectsWnd::NB_KINDS; ++row)
            states << wnd->IsEntryEnabled(row);
        return states;
    }
};

} // namespace

// The cases share one window, so each also checks that the states of the case before are replaced:
// row 3 goes on for the moving heads and must go off again for the matrix.
TEST_F(OrbenaEffectsWndTest, TheSelectionEnablesTheKindsThatSuitIt)
{
    // One state per row, in the order of the ROW_ constants; the lists in the cases below read the
    // same way.
    const QList<bool> none{false, false, false, false, false, false, false, false};
    const struct {
        const char* name;
        QList<CFixture*> fixtures;
        bool withMatrix;
        QList<bool> enabled;
    } cases[] = {
        {"nothing", {}, false, none},
        {"RGB", {rgbs.at(0), rgbs.at(1)}, false, {true, true, true, false, false, false, false, false}},
        {"moving heads", heads, false, {true, true, true, true, false, false, false, false}},
        {"the matrix alone", {}, true, {true, true, true, false, true, true, true, true}},
        {"the matrix and a plain fixture", {rgbs.at(0)}, true, {true, true, true, false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        Select(c.fixtures, c.withMatrix ? matrix : nullptr);
        EXPECT_EQ(Enabled(), c.enabled) << c.name;
        // A language change rebuilds the entries and keeps their states.
        wnd->UpdateLanguage();
        EXPECT_EQ(Enabled(), c.enabled) << c.name << " after a language change";
    }
    // An enabled entry is not selectable; a disabled one only selectable.
    Select({rgbs.at(0)});
    EXPECT_EQ(wnd->items[ROW_GRADIENT]->flags(), Qt::ItemIsEnabled);
    EXPECT_EQ(wnd->items[ROW_PANTILT]->flags(), Qt::ItemIsSelectable);
}

// An RGB fixture has no pan or tilt channel, so its pan/tilt row is disabled. Pressing it must
// raise one information box and leave the host, the list and the editing flag as they were.
TEST_F(OrbenaEffectsWndTest, ADisabledEntryOnlyExplains)
{
    Select({rgbs.at(0)});
    QList<COBBoxInfo> boxes;
    // The hook records the box and accepts it at once, since a modal box would otherwise wait for
    // a user and hang the test.
    SetOBBoxHook([&boxes](QDialog* box, const COBBoxInfo& info) {
        boxes << info;
        box->accept();
    });
    Press(ROW_PANTILT);
    // The hook holds a reference to the local list of boxes, so it is removed before that list
    // goes out of scope.
    SetOBBoxHook(nullptr);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().kind, OB_BOX_INFORMATION);
    EXPECT_EQ(boxes.first().text, "The selection doesn't have the corresponding channels.");
    EXPECT_TRUE(host->calls.isEmpty());
    EXPECT_EQ(wnd->scrollArea->widget(), wnd->effectsList);
    EXPECT_FALSE(t.show.effectEditing);
    EXPECT_EQ(host->editor, nullptr);
}

// Follows one editor from opening to closing. Dimmers have no colour of their own, so opening sets
// effectColor and effectDimmer together, and closing has to undo the panel changes as well as the
// flags.
TEST_F(OrbenaEffectsWndTest, AColourKindOnDimmersBorrowsTheColourPicker)
{
    CFakeColorPicker picker;
    host->picker = &picker;
    Select(dimmers);
    Press(ROW_TRICHRO);
    ASSERT_NE(host->editor, nullptr);
    EXPECT_EQ(wnd->scrollArea->widget(), host->editor);
    // Taking the first two calls checks their order, the panel locked before the colour picker is
    // shown, and leaves later calls open.
    EXPECT_EQ(host->calls.mid(0, 2), (QStringList{"EnableWindow 0 1", "ShowColorPicker"}));
    EXPECT_TRUE(t.show.effectEditing);
    EXPECT_TRUE(t.show.effectColor);
    EXPECT_TRUE(t.show.effectDimmer);
    EXPECT_FALSE(t.show.effectColorDimmer);
    // The editor follows the panel's colour control, which reports whole colours meanwhile.
    EXPECT_TRUE(host->whole);
    EXPECT_EQ(qobject_cast<CEffectFrameWnd*>(host->editor)->colorPicker, &picker);
    for (QPushButton* b : {wnd->generateButton, wnd->newButton, wnd->closeButton})
        EXPECT_FALSE(b->isHidden());

    // Set by hand, so that the check after closing proves the flag is cleared, whether or not the
    // editor had started to play.
    t.show.effectPlaying = true;
    host->calls.clear();
    QTest::mouseClick(wnd->closeButton, Qt::LeftButton);
    // The whole list is compared here: the picker is hidden before the panel is unlocked, the
    // steps are refreshed last, and an extra call would fail the test.
    EXPECT_EQ(host->calls, (QStringList{"HideColorPicker", "EnableWindow 1 1", "StepsSelChanged 0"}));
    EXPECT_EQ(host->editor, nullptr);
    EXPECT_FALSE(host->whole);
    EXPECT_EQ(wnd->scrollArea->widget(), wnd->effectsList);
    EXPECT_FALSE(wnd->effectsList->isHidden());
    for (bool flag : {t.show.effectColor, t.show.effectDimmer, t.show.effectColorDimmer, t.show.effectPanTilt,
                      t.show.effectEditing, t.show.effectPlaying})
        EXPECT_FALSE(flag);
    EXPECT_EQ(links.log.Count("FixturesWnd.StopPlaying"), 1);
    for (QWidget* w : {static_cast<QWidget*>(wnd->channelList), static_cast<QWidget*>(wnd->generateButton)})
        EXPECT_TRUE(w->isHidden());
}

TEST_F(OrbenaEffectsWndTest, PanTiltHidesThePanelsPanTiltWindowUntilClose)
{
    Select(heads);
    Press(ROW_PANTILT);
    EXPECT_TRUE(host->calls.contains("HidePanTiltWnd"));
    EXPECT_TRUE(t.show.effectPanTilt);
    EXPECT_FALSE(t.show.effectColor);
    ASSERT_NE(host->editor, nullptr);
    EXPECT_EQ(wnd->m_EffectGenerator.effect->type, EFFECT_PANTILT);
    // A pan/tilt effect has no channel choice.
    EXPECT_TRUE(wnd->channelList->isHidden());
    host->calls.clear();
    QTest::mouseClick(wnd->closeButton, Qt::LeftButton);
    // Closing gives the pan/tilt window back before it unlocks the panel.
    EXPECT_EQ(host->calls.mid(0, 2), (QStringList{"ShowPanTiltWnd", "EnableWindow 1 1"}));
    EXPECT_FALSE(t.show.effectPanTilt);
}

// Calls UpdateSelectedFixtures directly, without opening an editor, and reads the parallel lists
// it fills: entry i of targetFixtures is driven at beam i of targetBeams.
TEST_F(OrbenaEffectsWndTest, TheTargetsFollowTheKindAndTheMatrix)
{
    CEffectGenerator& g = wnd->m_EffectGenerator;
    // A curve on the matrix: one entry per cell, the empty one null.
    Select({}, matrix);
    wnd->UpdateSelectedFixtures(EFFECT_CURVE);
    ASSERT_EQ(g.targetCount, 4);
    // The fourth cell holds no fixture but keeps its entry, so that an index in the list still
    // names the same cell of the matrix.
    EXPECT_EQ(g.targetFixtures, (QVector<CFixture*>{matrix->fixtures.at(0), matrix->fixtures.at(1),
                                                     matrix->fixtures.at(2), nullptr}));
    // A curve gives beam 0 to the empty cell as well, so there the null fixture is what marks it;
    // a colour kind marks it with beam -1 too.
    EXPECT_EQ(g.targetBeams, QVector<int>(4, 0));
    // A colour kind on the matrix: one entry per beam cell.
    wnd->UpdateSelectedFixtures(EFFECT_TRICHRO);
    EXPECT_EQ(g.targetCount, matrix->beamWidth * matrix->beamHeight);
    EXPECT_EQ(g.targetFixtures.count(nullptr), 1);
    EXPECT_EQ(g.targetBeams.count(-1), 1);
    // Without a matrix: the selected beams only, below the profile's count and the
    // selection list's length.
    Select({quads.at(0), quads.at(1)});
    // Beams 0, 2 and 3 are taken; the flag at index 4 is dropped because the profile has beams 0
    // to 3 only.
    quads.at(0)->selectedBeam.SetBeams({true, false, true, true, true});   // longer than the profile's 4
    // Beam 1 alone is taken; beams 2 and 3 lie past the end of this list and count as not
    // selected. With the three above that makes four targets.
    quads.at(1)->selectedBeam.SetBeams({false, true});                     // shorter
    wnd->UpdateSelectedFixtures(EFFECT_TRICHRO);
    EXPECT_EQ(g.targetFixtures, (QVector<CFixture*>{quads.at(0), quads.at(0), quads.at(0), quads.at(1)}));
    EXPECT_EQ(g.targetBeams, (QVector<int>{0, 2, 3, 1}));
    EXPECT_EQ(g.targetCount, 4);
}

TEST_F(OrbenaEffectsWndTest, TheChannelListOffersTheProfilesChoices)
{
    CFixture* mixed = AddMixed();
    Select({mixed});
    Press(ROW_GRADIENT);
    QComboBox* list = wnd->channelList;
    ASSERT_FALSE(list->isHidden());
    QStringList texts;
    QList<int> values;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->itemText(i);
        values << list->itemData(i).toInt();
    }
    // A row's data is what goes into effect->channel: negative for the three fixed choices,
    // otherwise an index into this list of the profile.
    const QList<COBChannel*>& free = mixed->profile->otherChannels;
    const int gobo = free.indexOf(FindChannel(mixed->profile, CHANNEL_GOBO_WHEEL));
    const int focus = free.indexOf(FindChannel(mixed->profile, CHANNEL_FOCUS));
    EXPECT_EQ(texts, (QStringList{"RGB", "Dimmer", "Color Dimmer", free.at(gobo)->name, free.at(focus)->name}));
    EXPECT_EQ(values, (QList<int>{-1, -2, -3, gobo, focus}));
    auto* effect = static_cast<CColorEffect*>(wnd->m_EffectGenerator.effect);
    EXPECT_EQ(effect->channel, -1);
    EXPECT_EQ(list->currentIndex(), 0);

    // Choosing the dimmers: the flags, then the levels reset and the views refreshed.
    host->calls.clear();
    // Row 1 carries -2, so the change has to reach the effect as the row's data, not as its index.
    list->setCurrentIndex(1);
    EXPECT_EQ(effect->channel, -2);
    EXPECT_TRUE(t.show.effectDimmer);
    EXPECT_FALSE(t.show.effectColorDimmer);
    EXPECT_EQ(host->calls, QStringList{"UpdateDmxLevels"});
    list->setCurrentIndex(2);
    EXPECT_FALSE(t.show.effectDimmer);
    EXPECT_TRUE(t.show.effectColorDimmer);

    // A refill keeps a listed choice; one not listed falls back to the first row. The changes
    // the refill makes never reach the effect.
    effect->channel = gobo;
    // The list still stands on row 2 while the effect now names the gobo channel. The refill has
    // to find the row by its data: three fixed rows come first, so the gobo is row 3.
    wnd->UpdateChannelList();
    EXPECT_EQ(list->currentIndex(), 3);
    EXPECT_EQ(effect->channel, gobo);
    // No row carries 99, so the refill shows row 0 and the effect takes that row's value, -1,
    // keeping the two in agreement.
    effect->channel = 99;
    host->calls.clear();
    wnd->UpdateChannelList();
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(effect->channel, -1);
    EXPECT_TRUE(host->calls.isEmpty());
    EXPECT_TRUE(t.show.effectColorDimmer);   // untouched by the refill
}

// Runs CopyEffect for each kind with a default already in the slot: the old one must be deleted in
// both cases, and only the kept kinds get a new one.
TEST_F(OrbenaEffectsWndTest, TheKeptKindsLeaveACopyAsTheirDefault)
{
    const struct {
        eEffect kind;
        bool kept;
    } cases[] = {{EFFECT_GRADIENT, true},     {EFFECT_TRICHRO, true},    {EFFECT_PANTILT, true},
                 {EFFECT_MATRIX_ANIM, true},  {EFFECT_MATRIX_TEXT, true}, {EFFECT_CURVE, false},
                 {EFFECT_MATRIX_GIF, false},  {EFFECT_MATRIX_MEDIA, false}};
    for (const auto& c : cases) {
        // A stale default in the slot goes, whatever the kind.
        host->SetDefaultEffect(c.kind, CreateEffect(c.kind));
        // A QPointer turns null when its object is deleted, so the check after CopyEffect can tell
        // that the old default was freed without touching it.
        QPointer<CEffect> stale = host->GetDefaultEffect(c.kind);
        CEffect* effect = CreateEffect(c.kind);
        // The generator declines a record made for another number of targets, so the new effect
        // takes the generator's own count before it is set.
        effect->targetCount = wnd->m_EffectGenerator.targetCount;
        ASSERT_TRUE(wnd->m_EffectGenerator.SetEffect(effect, 0, false)) << c.kind;
        wnd->CopyEffect();
        EXPECT_TRUE(stale.isNull()) << c.kind;
        CEffect* kept = host->GetDefaultEffect(c.kind);
        if (c.kept) {
            ASSERT_NE(kept, nullptr) << c.kind;
            // The default has to be a separate object, as the generator goes on holding the effect
            // itself.
            EXPECT_NE(kept, effect);
            EXPECT_EQ(kept->type, c.kind);
        } else {
            EXPECT_EQ(kept, nullptr) << c.kind;
        }
        wnd->m_EffectGenerator.Release();
    }
}

TEST_F(OrbenaEffectsWndTest, GenerateKeepsTheEditorAndNewMakesASceneOrProgram)
{
    Select(rgbs);
    Press(ROW_TRICHRO);
    CEffectWnd* editor = host->editor;
    ASSERT_NE(editor, nullptr);
    // Read before generating, as the scene must end up with one step for each computed frame.
    const int frames = wnd->m_EffectGenerator.stepCount;
    ASSERT_GT(frames, 0);
    QTest::mouseClick(wnd->generateButton, Qt::LeftButton);
    EXPECT_EQ(host->editor, editor);
    EXPECT_EQ(scene->steps.size(), frames);
    EXPECT_TRUE(host->calls.contains("SetModified"));
    ASSERT_NE(host->GetDefaultEffect(EFFECT_TRICHRO), nullptr);

    // The first pass starts with the editor that Generate left open, the second with none, because
    // New closes it. The host's programs setting alone decides which of the two calls is made.
    for (bool programs : {false, true}) {
        host->programs = programs;
        host->calls.clear();
        Press(ROW_TRICHRO);
        QTest::mouseClick(wnd->newButton, Qt::LeftButton);
        EXPECT_TRUE(host->calls.contains(programs ? "NewProgram" : "NewScene")) << programs;
        EXPECT_FALSE(host->calls.contains(programs ? "NewScene" : "NewProgram")) << programs;
        EXPECT_EQ(host->editor, nullptr);
        EXPECT_EQ(wnd->scrollArea->widget(), wnd->effectsList);
    }
}

TEST_F(OrbenaEffectsWndTest, CloseOnAnEmptySceneRewritesTheLevels)
{
    Select(rgbs);
    // The filled scene comes first; the second pass then empties it and expects the levels to be
    // rewritten exactly once on closing.
    for (bool empty : {false, true}) {
        if (empty) {
            // The list holds plain pointers and clearing it would not free the steps, so they are
            // deleted first.
            qDeleteAll(scene->steps);
            scene->steps.clear();
        } else {
            AddTestStep(scene.get(), 0, 1000);
        }
        Press(ROW_GRADIENT);
        // Cleared after the editor has opened, so that the count covers the closing alone.
        links.log.calls.clear();
        QTest::mouseClick(wnd->closeButton, Qt::LeftButton);
        EXPECT_EQ(links.log.Count("MainWnd.UpdateDmxLevels"), empty ? 1 : 0) << empty;
    }
}

// Playing is tried first with the list showing and then with an editor open. It has to be stopped
// in between, since the list must be usable again for the next press.
TEST_F(OrbenaEffectsWndTest, PlayingLocksTheListAndTheButtons)
{
    Select(rgbs);
    wnd->StartPlaying();
    EXPECT_FALSE(wnd->scrollArea->isEnabled());
    wnd->StopPlaying();
    Press(ROW_GRADIENT);
    wnd->StartPlaying();
    for (QWidget* w : {static_cast<QWidget*>(wnd->scrollArea), static_cast<QWidget*>(wnd->channelList),
                       static_cast<QWidget*>(wnd->generateButton), static_cast<QWidget*>(wnd->closeButton)})
        EXPECT_FALSE(w->isEnabled());
    wnd->StopPlaying();
    EXPECT_TRUE(wnd->generateButton->isEnabled());
}

} // namespace orbena
