#ifndef ORBENAFADERSKIT_H
#define ORBENAFADERSKIT_H

// Orbena's channel faders on a real show with a patch, a fake page and a scripted trigger
// dialog.

#include <QHBoxLayout>
#include <QMap>
#include <QSet>
#include <QTest>

#include <functional>

#include "engine/ShowLevelSink.h"
#include "fixtures/FixtureLevelSink.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "frame/ShowQuery.h"
#include "liveboard/DmxSliderCtrl.h"
#include "liveboard/SliderPage.h"
#include "support/OrbenaFakeLinks.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/ScriptedFadersHost.h"
#include "support/windows/SkinKit.h"
#include "widgets/FaderValueBox.h"

namespace orbena {

// A profile whose first mode `build` fills, sorted, owned by `show`.
inline CFixtureProfile* AddBuiltTestProfile(CShow& show, const std::function<void(COBMode*)>& build)
{
    auto* profile = new CFixtureProfile();
    build(profile->modes[0]);
    profile->Update();
    show.profiles.append(profile);
    return profile;
}

// The page as the faders see it: which of them are scrolled out of view, and the faders of
// its addresses.
class CFakePage : public ISliderPage
{
public:
    bool InView(const CDmxSliderCtrl* fader) const override { return !hidden.contains(fader); }
    CDmxSliderCtrl* GetFader(int address) const override { return faders.value(address); }

    QSet<const CDmxSliderCtrl*> hidden;
    QMap<int, CDmxSliderCtrl*> faders;
};

// A program with two selected steps over universe 0: an RGBW fixture at 0, a 16-bit dimmer
// at 10, a Color Dimmer at 20, a pan channel at 30 and a gobo wheel with presets at 40.
struct COrbenaFadersKit
{
    COrbenaFadersKit() : m_oldQuery(pShowQuery)
    {
        pShowQuery = &show;
        UseTestSkin(1);
        scene = show.AddProgram(0, QStringLiteral("P"));
        AddTestStep(scene, 0, 1000);
        AddTestStep(scene, 0, 1000);
        scene->selSteps = scene->steps;
        scene->curStep = scene->steps.first();
        show.curScene = scene;
        row.setLayout(new QHBoxLayout());
    }
    ~COrbenaFadersKit() { pShowQuery = m_oldQuery; }

    CFixtureProfile* Profile(const std::function<void(COBMode*)>& build) { return AddBuiltTestProfile(show, build); }
    // A fader of universe 0 on the page; a fixture's channel when `fixture` is given.
    CDmxSliderCtrl* Fader(int address, CFixture* fixture = nullptr, bool percent = false)
    {
        auto* fader = new CDmxSliderCtrl(show, &host, &page, 0, static_cast<short>(address), percent, &row);
        row.layout()->addWidget(fader);
        if (fixture)
            fader->SetFixtureChannel(fixture, show.addrChannels[0][address]);
        page.faders.insert(address, fader);
        return fader;
    }
    int Layer(int address) const { return show.sceneDmxLevels[0][address]; }
    int StepLevel(int step, CFixture* fixture, int index) const
    {
        const CFixtureLevels* record = scene->steps.at(step)->GetFixtLevels(fixture);
        return record ? record->GetLevel(index) : -1;
    }
    // Types a value into the box as the operator does.
    static void Type(CDmxSliderCtrl* fader, int value)
    {
        fader->m_pSpinBox->selectAll();
        QTest::keyClicks(fader->m_pSpinBox, QString::number(value));
    }

    COrbenaTestShow t;
    CShow& show = t.show;
    CShowLevelSink sink{show};
    CScopedFixtureLevelSink scopedSink{&sink};
    COrbenaFakeLinks fake{show};
    CScriptedFadersHost host;
    CFakePage page;
    QWidget row;
    CScene* scene = nullptr;

    CFixture* rgbw = t.AddFixture(t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE}), 0, 0);
    CFixture* dimmer16 =
        t.AddFixture(Profile([](COBMode* m) { AddTestChannel(m, CHANNEL_DIMMER, {}, true); }), 0, 10);
    CFixture* colorDimmer = t.AddFixture(Profile([](COBMode* m) {
                                             COBChannel* c = AddTestChannel(m, CHANNEL_COLOR_DIMMER);
                                             c->colorMin = QColor(0, 0, 200);
                                             c->colorMax = QColor(200, 100, 0);
                                         }),
                                         0, 20);
    CFixture* pan = t.AddFixture(t.AddProfile({CHANNEL_PAN}), 0, 30);
    CFixture* gobo = t.AddFixture(Profile([](COBMode* m) {
                                      COBChannel* c = AddTestChannel(m, CHANNEL_COLOR_WHEEL);
                                      AddTestPreset(c, PRESET_COLOR, 0, 99)->colors[0] = QColor(0, 255, 0);
                                      COBPreset* blue = AddTestPreset(c, PRESET_COLOR, 100, 255);
                                      blue->colors[0] = QColor(0, 0, 255);
                                      blue->dmxDefault = 180;
                                  }),
                                  0, 40);

private:
    IShowQuery* m_oldQuery;
};

} // namespace orbena

#endif
