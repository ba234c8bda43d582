#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QWidget>

#include "RedrawLoop.h"
#include "frame/IniFile.h"
#include "liveboard/ChannelsWnd.h"
#include "liveboard/DmxChannelsWnd.h"
#include "liveboard/DmxSliderCtrl.h"
#include "liveboard/SliderPage.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/DmxPresetCtrl.h"

// One of Orbena's channel faders taking the show's level on a refresh: the red fader of an
// RGB group, whose strips all repaint with the group's colour. A page of 512 faders asks
// this of each; those scrolled out of view only keep the value.
namespace orbena {

namespace {

class CBenchPage : public ISliderPage
{
public:
    bool InView(const CDmxSliderCtrl*) const override { return inView; }
    CDmxSliderCtrl* GetFader(int) const override { return nullptr; }
    bool inView = true;
};

void BM_OrbenaFaderSetValue(benchmark::State& state)
{
    COrbenaTestShow t(1);
    UseTestSkin(1);
    CFixture* fixture = t.AddFixture(t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}), 0, 0);
    CBenchPage page;
    page.inView = state.range(0) != 0;
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    QList<CDmxSliderCtrl*> group;
    for (int a = 0; a < 3; ++a) {
        auto* fader = new CDmxSliderCtrl(t.show, nullptr, &page, 0, static_cast<short>(a), false, &row);
        fader->SetFixtureChannel(fixture, t.show.addrChannels[0][a]);
        fader->m_pPresetCtrl->m_iRed = 0;
        fader->m_pPresetCtrl->m_iGreen = 1;
        fader->m_pPresetCtrl->m_iBlue = 2;
        layout->addWidget(fader);
        group << fader;
    }
    for (CDmxSliderCtrl* fader : group)
        for (CDmxSliderCtrl* other : group)
            if (other != fader)
                fader->m_listLinked << other;
    row.show();
    QCoreApplication::processEvents();
    int level = 0;
    RunRedraws(state, [&] {
        level = (level + 1) & 255;
        t.show.sceneDmxLevels[0][0] = static_cast<unsigned char>(level);
        group.first()->SetValue(level, true);
        QCoreApplication::processEvents();
    });
}
BENCHMARK(BM_OrbenaFaderSetValue)->ArgName("inView")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// A page of 512 of Orbena's faders in a window 1200 pixels wide, every level of the universe
// moving between refreshes: one refresh with the repaints it asks for, as Dravik's page in
// BM_DmxLevelsRefresh_Faders.
void BM_OrbenaDmxLevelsRefresh_Faders(benchmark::State& state)
{
    CIniFile settings(QStringLiteral("orbena-bench.ini"));
    CIniFile* old = pIniFile;
    pIniFile = &settings;
    settings.m_iNbChannels = 512;
    {
        COrbenaTestShow t(1);
        UseTestSkin(1);
        t.AddFixture(t.AddProfile({CHANNEL_DIMMER, CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}), 0, 0);
        CChannelsWnd wnd(t.show, nullptr);
        CDmxChannelsWnd& page = *wnd.Page();
        page.UpdateShow();
        wnd.resize(1200, 420);
        wnd.show();
        QCoreApplication::processEvents();
        int tick = 0;
        RunRedraws(state, [&] {
            ++tick;
            unsigned char* levels = t.show.sceneDmxLevels[0];
            for (int a = 0; a < 512; ++a)
                levels[a] = static_cast<unsigned char>(a + tick);
            page.UpdateDmxLevels();
            QCoreApplication::processEvents();
        });
    }
    pIniFile = old;
}
BENCHMARK(BM_OrbenaDmxLevelsRefresh_Faders)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace orbena
