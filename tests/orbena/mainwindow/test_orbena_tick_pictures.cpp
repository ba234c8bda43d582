// What the tick shows on the tool bar, looked at: two error indicators in each blink
// phase, and the beat controls of the automatic and the manual source, as drawn pictures
// with no placeholder. OB_PICTURES_DIR=folder keeps the grabs.

#include <QAction>
#include <QTimer>
#include <QToolBar>

#include "support/windows/OrbenaTickKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/BeatFrequencyCtrl.h"
#include "widgets/BeatViewerCtrl.h"
#include "widgets/MiniSoundLevelCtrl.h"

using orbena::Orbena;

namespace {

class OrbenaTickPictures : public OrbenaTickWindowTest
{
protected:
    // The beat controls and the error indicators on a tool bar, shown.
    QToolBar* Bar(Orbena& w)
    {
        QToolBar* bar = PlaceTickControls(w, true);
        bar->adjustSize();
        bar->show();
        return bar;
    }
};

} // namespace

TEST_F(OrbenaTickPictures, ErrorsBlinkAndBeatControlsShow)
{
    Orbena& w = StartTicking();
    QToolBar* bar = Bar(w);
    CPlaceholderScan scan;
    QStringList shown;

    w.Error(0, true);
    w.Error(2, true);
    for (int phase = 0; phase < 2; ++phase) {
        Tick(510);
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
