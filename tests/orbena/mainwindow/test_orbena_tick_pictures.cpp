// What the tick shows on the tool bar, looked at: two error indicators in each blink
// phase, and the beat controls of the automatic and the manual source, as drawn pictures
// with no placeholder. OB_PICTURES_DIR=folder keeps the grabs.

#include <QAction>
#include <QTimer>
#include <QToolBar>

#include "frame/OBClock.h"
#include "support/ManualTickClock.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/BeatFrequencyCtrl.h"
#include "widgets/BeatViewerCtrl.h"
#include "widgets/MiniSoundLevelCtrl.h"

using orbena::Orbena;

namespace {

class OrbenaTickPictures : public OrbenaWindowTest
{
protected:
    // A tool bar holding the beat controls and the error indicators, as the window's tool
    // bar places them.
    QToolBar* Bar(Orbena& w)
    {
        auto* bar = new QToolBar(&w);
        bar->setIconSize(QSize(32, 32));
        w.beatControls.CreateControls(bar);
        w.beatControls.actSoundLevel = bar->addWidget(w.beatControls.soundLevel);
        w.beatControls.actBeatViewer = bar->addWidget(w.beatControls.beatViewer);
        w.beatControls.actBeatFrequency = bar->addWidget(w.beatControls.beatFrequency);
        for (QAction* action : w.errorIndicators.actions)
            bar->addAction(action);
        bar->adjustSize();
        bar->show();
        return bar;
    }
    void Tick(Orbena& w, int ms)
    {
        clock.AdvanceMs(ms);
        w.OnTimer();
    }
    CManualTickClock clock;
    CScopedOBClock scoped{&clock};
};

} // namespace

TEST_F(OrbenaTickPictures, ErrorsBlinkAndBeatControlsShow)
{
    Orbena& w = Started();
    w.pTimer->stop();
    w.OnTimer();
    QToolBar* bar = Bar(w);
    CPlaceholderScan scan;
    QStringList shown;

    w.Error(0, true);
    w.Error(2, true);
    for (int phase = 0; phase < 2; ++phase) {
        Tick(w, 510);
        bar->adjustSize();
        QCoreApplication::processEvents();
        const QString where = QStringLiteral("orbena-errors-%1").arg(w.errorIndicators.phase ? "on" : "off");
        scan.Widget(bar, where);
        shown << where;
        EXPECT_TRUE(w.errorIndicators.actions[0]->isVisible());
        EXPECT_TRUE(w.errorIndicators.actions[2]->isVisible());
        EXPECT_FALSE(w.errorIndicators.actions[1]->isVisible());
    }
    w.Error(0, false);
    w.Error(2, false);

    w.iniFile.m_bBpmOn = true;
    w.iniFile.m_iManualBpm = 120;
    for (int source : {CBeatControls::BPM_AUTO, CBeatControls::BPM_MANUAL}) {
        w.iniFile.m_iBpmSource = source;
        w.UpdateBPM();
        bar->adjustSize();
        QCoreApplication::processEvents();
        scan.Widget(bar, QStringLiteral("orbena-beat-%1").arg(source));
        EXPECT_EQ(w.beatControls.actSoundLevel->isVisible(), source == CBeatControls::BPM_AUTO);
        EXPECT_TRUE(w.beatControls.beatViewer->isVisible());
        EXPECT_TRUE(w.beatControls.beatFrequency->isVisible());
    }
    EXPECT_EQ(shown.size(), 2);
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}
