#ifndef ORBENA_SELPRESETSKIT_H
#define ORBENA_SELPRESETSKIT_H

// Orbena's preset selector panels on a real show: profiles built channel by channel, two
// selected fixtures of one profile, a current program with a selected step, the show as the
// published query and the test skin.

#include <QListWidget>
#include <QTest>

#include <functional>

#include "engine/FixtureLevels.h"
#include "engine/ShowLevelSink.h"
#include "fixtures/FixtureLevelSink.h"
#include "frame/ShowQuery.h"
#include "liveboard/LiveBoardHost.h"
#include "liveboard/SelPresetWnd.h"
#include "liveboard/SelPresetsList.h"
#include "mainwindow/OrbenaIniFile.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBSlider.h"
#include "widgets/SliderCtrl.h"

namespace orbena {

struct COrbenaSelPresetsKit
{
    explicit COrbenaSelPresetsKit(int skin = 1) : m_oldQuery(pShowQuery), m_oldPercent(LiveSettings().m_bDisplayPercent)
    {
        pShowQuery = &t.show;
        UseTestSkin(skin);
    }
    virtual ~COrbenaSelPresetsKit()
    {
        pShowQuery = m_oldQuery;
        LiveSettings().m_bDisplayPercent = m_oldPercent;
    }

    // A profile whose first mode `build` fills, sorted, owned by the show.
    CFixtureProfile* Profile(const std::function<void(COBMode*)>& build, int beams = 1)
    {
        return AddBuiltProfile(t.show, build, beams);
    }
    // Two fixtures of `profile` at 0 and 100 of universe 0, both selected, and a current
    // program whose one step is selected.
    void SelectTwo(CFixtureProfile* profile)
    {
        a = t.AddFixture(profile, 0, 0);
        b = t.AddFixture(profile, 0, 100);
        t.show.selFixtures = {a, b};
        program = t.show.AddProgram(0, QStringLiteral("P"));
        step = AddTestStep(program, 0, 1000, {{a, {}}, {b, {}}});
        program->selSteps = program->steps;
        program->curStep = step;
        t.show.curScene = program;
    }
    // A current program with one step: the activ condition holds.
    void CurrentProgramWithStep()
    {
        program = t.show.AddProgram(0, QStringLiteral("P"));
        step = AddTestStep(program, 0, 1000);
        t.show.curScene = program;
    }
    int Layer(const CFixture* fixture, int index) const
    {
        return t.show.sceneDmxLevels[fixture->universe][fixture->address + index];
    }
    // The selected step's level of `fixture`'s channel `index`.
    int StepLevel(const CFixture* fixture, int index) const
    {
        for (const CFixtureLevels* levels : step->fixtLevels)
            if (levels->fixture == fixture)
                return levels->GetLevel(index);
        return -1;
    }
    static void Move(CSliderCtrl* fader, int value) { fader->m_pSlider->setValue(value); }
    static void Press(CSelPresetWnd& panel, int row)
    {
        QListWidget* list = panel.m_pPresetsList;
        emit list->itemPressed(list->item(row));
    }

    COrbenaTestShow t;
    // The fixtures' level edits land in the show's scene layer.
    CShowLevelSink sink{t.show};
    CScopedFixtureLevelSink scopedSink{&sink};
    CFixture* a = nullptr;
    CFixture* b = nullptr;
    CScene* program = nullptr;
    CStep* step = nullptr;

private:
    IShowQuery* m_oldQuery;
    bool m_oldPercent;
};

} // namespace orbena

#endif
