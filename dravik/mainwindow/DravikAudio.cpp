// The audio devices, the sound switch and volume, and the sound pop-up of the tool bar.

#include <QAction>
#include <QPushButton>
#include <QToolBar>

#include "mainwindow/Dravik.h"
#include "mainwindow/SoundMenuWnd.h"
#include "widgets/AudioSetup.h"
#include "widgets/OBSlider.h"

namespace {
// Indexes into the 16-pixel pictures.
enum { ICON_SOUND_ON = 52, ICON_SOUND_OFF = 53 };
}

void Dravik::InitAudio()
{
    InitAudioDevices(*this, iniFile);
}

void Dravik::SetSoundOn()
{
    const QIcon icon = SkinIcon(16, ICON_SOUND_ON);
    if (actSound)
        actSound->setIcon(icon);
    if (pSoundMenuWnd) {
        pSoundMenuWnd->pButton->setIcon(icon);
        pSoundMenuWnd->pSlider->setEnabled(true);
        pSoundMenuWnd->pSlider->setValue(iniFile.m_iVolume);
    }
    show.SetVolume(iniFile.m_iVolume);
}

// Leaves m_iVolume alone so that SetSoundOn can bring it back: at a volume of 70, the show gets 0
// here and 70 again later.
void Dravik::SetSoundOff()
{
    const QIcon icon = SkinIcon(16, ICON_SOUND_OFF);
    if (actSound)
        actSound->setIcon(icon);
    if (pSoundMenuWnd) {
        pSoundMenuWnd->pButton->setIcon(icon);
        // The slider's own change is ignored while the sound is off.
        pSoundMenuWnd->pSlider->setValue(0);
        pSoundMenuWnd->pSlider->setEnabled(false);
    }
    show.SetVolume(0);
}

void Dravik::OnSound()
{
    if (!pSoundMenuWnd)
        return;
    if (pSoundMenuWnd->isVisible()) {
        pSoundMenuWnd->hide();
        return;
    }
    // Without a visible button the pop-up falls back to the window's top left corner.
    QPoint point;
    if (pToolBar && actSound) {
        if (QWidget* button = pToolBar->widgetForAction(actSound)) {
            const QRect r = button->geometry();
            // The button's geometry is relative to the tool bar, so it is mapped to the window
            // here and to the screen below.
            point = pToolBar->mapTo(this, QPoint(r.left(), r.bottom()));
        }
    }
    pSoundMenuWnd->Show(mapToGlobal(point));
}

void Dravik::OnVolume()
{
    // Flipped before SetSoundOff moves the slider, because OnVolumeChanged tests it.
    iniFile.m_bSoundOn = !iniFile.m_bSoundOn;
    if (iniFile.m_bSoundOn)
        SetSoundOn();
    else
        SetSoundOff();
}

void Dravik::OnVolumeChanged(int value)
{
    // Otherwise the slider's move to 0 could overwrite the stored volume.
    if (!iniFile.m_bSoundOn)
        return;
    show.SetVolume(value);
    iniFile.m_iVolume = value;
}
