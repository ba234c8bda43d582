/*
 * Gives each test a live effects window whose requests can be checked as text. The fixture patches
 * a show, then builds the window around a recording host and keeps a plain pointer to that host. A
 * test usually picks fixtures with Select, clicks an entry with Press, then reads host->calls or
 * the show's state. The answers the window gets come from the host's public fields, so a test sets
 * them before the action that asks. The global settings pointer leads to the host's own settings
 * while the fixture lives.
 */
#ifndef EFFECTSWNDKIT_H
#define EFFECTSWNDKIT_H

// Orbena's effects window on a real Orbena show, with a recording host: four RGB fixtures,
// two dimmers, two moving heads, two four-beam RGB bars and a 2 x 2 matrix of RGB cells with
// one cell empty; a current scene of the test's own and the engine's other windows faked.

#include <gtest/gtest.h>

#include <QListWidgetItem>
#include <QStringList>
#include <QTest>

#include <memory>

#include "effects/DefaultEffectSlots.h"
#include "effectwindows/EffectWnd.h"
#include "effectwindows/EffectsHost.h"
#include "effectwindows/EffectsWnd.h"
#include "fixtures/Matrix.h"
#include "fixtures/OBChannel.h"
#include "mainwindow/OrbenaIniFile.h"
#include "support/OrbenaFakeLinks.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/EffectsList.h"

namespace orbena {

// Records every call as "Name args"; answers from its fields.
class CRecordingEffectsHost : public IEffectsHost
{
public:
    void EnableWindow(bool enable, bool editing) override
    {
        // Flags are written as numbers, so enabling without editing gives "EnableWindow 1 0".
        calls << QStringLiteral("EnableWindow %1 %2").arg(int(enable)).arg(int(editing));
    }
    // Kept in a field and handed back by EffectWnd, with no entry in calls; a test checks editor
    // instead.
    void SetEffectWnd(CEffectWnd* wnd) override { editor = wnd; }
    CEffectWnd* EffectWnd() const override { return editor; }
    bool IsProgramsTabCurrent() const override { return programs; }
    // The request is logged whichever answer is given; split decides whether the window is told
    // that the scene was split.
    bool SplitScene(CScene*) override
    {
        calls << "SplitScene";
        return split;
    }
    bool VideoSplit() const override { return videoSplit; }
    void UpdateActivChannels() override { calls << "UpdateActivChannels"; }
    void UpdateDmxLevels() override { calls << "UpdateDmxLevels"; }
    void SetModified() override { calls << "SetModified"; }
    void ShowColorPicker() override { calls << "ShowColorPicker"; }
    void HideColorPicker() override { calls << "HideColorPicker"; }
    void ShowPanTiltWnd() override { calls << "ShowPanTiltWnd"; }
    void HidePanTiltWnd() override { calls << "HidePanTiltWnd"; }
    IEffectColorPicker* ColorControl() override { return picker; }
    // Leaves its last value in whole and adds nothing to calls.
    void SetWholeColor(bool on) override { whole = on; }
    void NewScene() override { calls << "NewScene"; }
    void NewProgram() override { calls << "NewProgram"; }
    void UpdateSceneLen() override { calls << "UpdateSceneLen"; }
    void UpdateProgramLen() override { calls << "UpdateProgramLen"; }
    void UpdateSteps(bool programsTab, int row) override
    {
        // The tab comes first, then the row: row 2 of the programs tab reads "UpdateSteps 1 2".
        calls << QStringLiteral("UpdateSteps %1 %2").arg(int(programsTab)).arg(row);
    }
    void StepsSelChanged(bool programsTab) override { calls << QStringLiteral("StepsSelChanged %1").arg(int(programsTab)); }
    void RebuildTable(bool programsTab) override { calls << QStringLiteral("RebuildTable %1").arg(int(programsTab)); }
    // The settings' slots, where the editors read their defaults.
    CEffect* GetDefaultEffect(int type) const override { return ini.GetDefaultEffect(type); }
    void SetDefaultEffect(int type, CEffect* effect) override { ini.SetDefaultEffect(type, effect); }

    QStringList calls;
    CEffectWnd* editor = nullptr;
    bool programs = false;
    bool split = false;
    bool videoSplit = false;
    bool whole = false;
    IEffectColorPicker* picker = nullptr;
    // The fixture also points pIniFile here, so defaults stored through the host and settings read
    // through the global pointer share one object.
    COrbenaIniFile ini;
};

class CEffectsWndKit : public ::testing::Test
{
protected:
    CEffectsWndKit()
    {
        UseTestSkin(1);
        rgb = t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE});
        dimmer = t.AddProfile({CHANNEL_DIMMER});
        head = t.AddProfile({CHANNEL_PAN, CHANNEL_TILT, CHANNEL_DIMMER});
        // Each beam gets its own red, green and blue in turn, so one fixture takes 12 channels and
        // beam 1 owns channels 3 to 5.
        quad = AddProfile(4, [](COBMode* m) {
            for (int b = 0; b < 4; ++b)
                for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
                    AddTestChannel(m, type, {b});
        });
        // The start addresses leave no overlaps on universe 0: RGB at 0, 3, 6 and 9, dimmers at 20
        // and 21, heads at 30 and 33, bars at 40 and 52, matrix cells from 100.
        for (int i = 0; i < 4; ++i)
            rgbs << t.AddFixture(rgb, 0, 3 * i);
        for (int i = 0; i < 2; ++i)
            dimmers << t.AddFixture(dimmer, 0, 20 + i);
        for (int i = 0; i < 2; ++i)
            heads << t.AddFixture(head, 0, 30 + 3 * i);
        for (int i = 0; i < 2; ++i)
            quads << t.AddFixture(quad, 0, 40 + 12 * i);
        matrix = AddMatrix(100);

        auto recording = std::make_unique<CRecordingEffectsHost>();
        // The pointer is taken before the move below empties recording; afterwards it is the
        // test's only way to the host.
        host = recording.get();
        oldIni = pIniFile;
        // Set before the window is built, so that settings read during its construction already
        // come from the host.
        pIniFile = &host->ini;
        wnd = std::make_unique<CEffectsWnd>(t.show, std::move(recording), nullptr);
        wnd->resize(690, 400);
        wnd->show();
        scene = std::make_unique<CScene>(QStringLiteral("Scene"), 0, false);
        t.show.curScene = scene.get();
    }
    ~CEffectsWndKit() override
    {
        // The window goes before the scene, the show and the old settings pointer are touched, as
        // it works on all of them. The host goes with it, so host must not be used after this.
        wnd.reset();
        // The show holds a plain pointer to a scene owned by the fixture; it is cleared before
        // that scene is destroyed.
        t.show.curScene = nullptr;
        pIniFile = oldIni;
    }

    // Beams are set up first because build adds its channels to mode 0 and may refer to beams by
    // index. Update runs last, once the channels are there.
    template <typename Build> CFixtureProfile* AddProfile(int beams, Build build)
    {
        auto* profile = new CFixtureProfile();
        SetTestBeams(profile, beams);
        build(profile->modes[0]);
        profile->Update();
        t.show.profiles.append(profile);
        return profile;
    }
    // RGB, a dimmer, a colour dimmer, a gobo wheel and a focus.
    CFixture* AddMixed()
    {
        CFixtureProfile* p = AddProfile(1, [](COBMode* m) {
            for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
                AddTestChannel(m, type);
            AddTestPreset(AddTestChannel(m, CHANNEL_DIMMER), PRESET_DIMMER, 0, 255);
            AddTestChannel(m, CHANNEL_COLOR_DIMMER);
            AddTestChannel(m, CHANNEL_GOBO_WHEEL);
            AddTestChannel(m, CHANNEL_FOCUS);
        });
        // Universe 1 keeps it clear of the constructor's patch. The address is fixed, so a second
        // call would land on the same channels.
        return t.AddFixture(p, 1, 0);
    }
    static COBChannel* FindChannel(const CFixtureProfile* profile, obChannelType type)
    {
        // Looks only through otherChannels and returns the first match, or null when the type
        // isn't there.
        for (COBChannel* c : profile->otherChannels)
            if (c->type == type)
                return c;
        return nullptr;
    }
    // A 2 x 2 matrix of RGB cells whose bottom-right cell is empty.
    CMatrix* AddMatrix(int address)
    {
        CMatrix* m = t.show.AddMatrix(rgb, t.show.matrices.size() + 1, 2, 2, nullptr);
        const QSize cell = CShow::GetMatrixCell(rgb);
        // Points are column and row. From address 100 the cells take 100, 103 and 106, and the
        // second sits one cell width to the right of the first.
        for (const QPoint& at : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1)}) {
            const int id = t.show.fixtArray.size() + 1;
            CFixture* f = t.show.AddFixture(address, 0, id, m->id, QStringLiteral("Cell.%1").arg(id), rgb, false,
                                            false, nullptr);
            address += 3;
            m->AddFixture(f, QRect(QPoint(at.x() * cell.width(), at.y() * cell.height()), cell));
        }
        m->SortFixtArray();
        t.show.UpdateShow(true);
        return m;
    }

    // The fixtures (and the matrix's) selected with every beam, as the fixtures window does.
    void Select(const QList<CFixture*>& fixtures, CMatrix* m = nullptr)
    {
        // Beams are cleared on the whole patch, not just the old selection, so nothing stays
        // selected from an earlier call. Calling with an empty list and no matrix deselects
        // everything.
        for (CFixture* f : t.show.fixtArray)
            f->selectedBeam.ResetSelection();
        t.show.selFixtures.clear();
        t.show.selMatrices.clear();
        if (m) {
            t.show.selMatrices << m;
            t.show.selFixtures << m->fixtures;
        }
        t.show.selFixtures << fixtures;
        for (CFixture* f : t.show.selFixtures)
            f->selectedBeam.SelectAll();
        // The show is updated before the window, which then follows a finished selection.
        t.show.UpdateSelection();
        wnd->UpdateSelection();
    }
    // A user's press on entry `row` of the list.
    void Press(int row)
    {
        CEffectsList* list = wnd->effectsList;
        // The rectangle is in viewport coordinates, which is why the clicks go to the viewport and
        // not the list. Nothing scrolls here, so the row must be valid and in view.
        const QPoint at = list->visualItemRect(wnd->items[row]).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    COrbenaTestShow t;
    COrbenaFakeLinks links{t.show};
    CFixtureProfile* rgb;
    CFixtureProfile* dimmer;
    CFixtureProfile* head;
    CFixtureProfile* quad;
    QList<CFixture*> rgbs, dimmers, heads, quads;
    CMatrix* matrix;
    // Belongs to the window and is valid only as long as wnd is.
    CRecordingEffectsHost* host;
    CIniFile* oldIni;
    std::unique_ptr<CScene> scene;
    std::unique_ptr<CEffectsWnd> wnd;
};

} // namespace orbena

#endif
