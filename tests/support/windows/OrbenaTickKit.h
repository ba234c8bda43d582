#ifndef ORBENATICKKIT_H
#define ORBENATICKKIT_H

#include <QToolBar>

#include <QStringList>
#include <QTimer>

#include "engine/Scene.h"
#include "frame/OBClock.h"
#include "links/ArtNetManager.h"
#include "mainwindow/Orbena.h"
#include "support/ManualTickClock.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/OrbenaKit.h"
#include "widgets/BeatFrequencyCtrl.h"
#include "widgets/BeatViewerCtrl.h"
#include "widgets/MiniSoundLevelCtrl.h"

// Orbena's main window with its Art-Net link on a test's own port: the tests of other
// processes on the same loopback use theirs.
class CPortedOrbena : public orbena::Orbena
{
public:
    CPortedOrbena(const QString& file, const orbena::SOrbenaSetup& setup, quint16 port)
        : Orbena(file, nullptr, setup), m_port(port)
    {
    }
    void CreateArtNetManager() override
    {
        if (pArtNetManager)
            return;
        Orbena::CreateArtNetManager();
        CArtNetOptions options = pArtNetManager->GetOptions();
        options.port = m_port;
        pArtNetManager->SetOptions(options);
    }

private:
    quint16 m_port;
};

// A tool bar of the window holding its beat controls (and, with `errors`, its error
// indicators after them), as the window's tool bar places them.
inline QToolBar* PlaceTickControls(orbena::Orbena& w, bool errors = false)
{
    auto* bar = new QToolBar(&w);
    bar->setIconSize(QSize(32, 32));
    CBeatControls& beat = w.beatControls;
    beat.CreateControls(bar);
    beat.actSoundLevel = bar->addWidget(beat.soundLevel);
    beat.actBeatViewer = bar->addWidget(beat.beatViewer);
    beat.actBeatFrequency = bar->addWidget(beat.beatFrequency);
    if (errors)
        for (QAction* action : w.errorIndicators.actions)
            bar->addAction(action);
    return bar;
}

// The tick's tests: the window started, its timer stopped (the test ticks on a clock only
// it moves), its show playing live with one dimmer patched on channel 1 of universe 0.
class OrbenaTickWindowTest : public OrbenaWindowTest
{
protected:
    orbena::Orbena& StartTicking()
    {
        orbena::Orbena& w = Started();
        w.pTimer->stop();
        w.OnTimer();  // the tick clock on the test's time
        show = &w.show;
        show->liveOpts.live = true;
        fixture = orbena::AddTestFixture(*show, orbena::AddTestProfile(*show, {CHANNEL_DIMMER}), 0, 0);
        return w;
    }
    // StartTicking with the MIDI system offering the port "Keys", which the window opens;
    // the port the test feeds.
    CFakeMidiPort* StartTickingWithKeys()
    {
        midi.inputs = QStringList{"Keys"};
        StartTicking();
        return midi.OpenInput("Keys");
    }
    // One tick after `ms` milliseconds of the test's clock.
    void Tick(int ms = 25)
    {
        clock.AdvanceMs(ms);
        window->OnTimer();
    }
    // `scene` starts playing live.
    bool Play(orbena::CScene* scene)
    {
        show->curScene = scene;
        return show->StartPlaying(scene->program, true);
    }

    CManualTickClock clock;
    CScopedOBClock scoped{&clock};
    // What the test's recording stand-ins note.
    QStringList log;
    orbena::CShow* show = nullptr;
    CFixture* fixture = nullptr;
};

#endif
