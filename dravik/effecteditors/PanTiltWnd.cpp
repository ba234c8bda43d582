/*
 * Joins the grid, the position faders and the offset faders into one canvas, and keeps the current
 * step of playback. Positions travel both ways: SetPos carries one into the faders, and a moved
 * fader goes through UpdatePanTilt to the grid; both report it with posChanged. The updating flag
 * is up while code sets the faders, so their slots do not send the values round again. While
 * stopped, new positions and offsets are also sent to the show as a preview. The step counters
 * stay below the generator's step count by way of the checks in UpdateShape, StartPlaying and
 * SetCurStep.
 */
#include "effecteditors/PanTiltWnd.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "effecteditors/PTOffsetPreset.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "frame/IniFile.h"
#include "show/Show.h"
#include "widgets/DrvSlider.h"
#include "widgets/DrvSliderCtrl.h"
#include "widgets/PanTiltGrid.h"

namespace {

CDrvSliderCtrl* Fader(const QString& caption, int min, int max, QWidget* parent)
{
    auto* fader = new CDrvSliderCtrl(caption, -1, parent);
    fader->m_pSlider->SetRange(min, max);
    return fader;
}

} // namespace

CPanTiltWnd::CPanTiltWnd(CEffectGenerator* generator, CPanTiltEffect* effect, bool b16Bit, int offsetX,
                         int offsetY, QWidget* parent)
    : QWidget(parent), stepDuration(effect ? effect->fade : 600), b16Bit(b16Bit), generator(generator)
{
    grid = new CPanTiltGrid(generator, effect, this, this);
    // Without an ini file the precision is 8.
    grid->SetPrecision(pIniFile ? pIniFile->m_iPTPrecision : 8);

    X = Fader(QStringLiteral("X"), 0, 255, this);
    uX = Fader(QStringLiteral("uX"), 0, 255, this);
    Y = Fader(QStringLiteral("Y"), 0, 255, this);
    uY = Fader(QStringLiteral("uY"), 0, 255, this);
    // These three get no parent because the effect pane puts them in a group of its own, outside
    // this widget.
    dX = Fader(QStringLiteral("dX"), -64, 64, nullptr);
    dY = Fader(QStringLiteral("dY"), -64, 64, nullptr);
    // The range stays 0 to 0 until the pane's UpdateSelection knows how many fixtures there are.
    Ref = Fader(QStringLiteral("Ref"), 0, 0, nullptr);
    dX->m_pSlider->SetValue(offsetX, false);
    dY->m_pSlider->SetValue(offsetY, false);
    connect(X, &CDrvSliderCtrl::valueChanged, this, &CPanTiltWnd::OnPanValueChanged);
    connect(uX, &CDrvSliderCtrl::valueChanged, this, &CPanTiltWnd::OnMPanValueChanged);
    connect(Y, &CDrvSliderCtrl::valueChanged, this, &CPanTiltWnd::OnTiltValueChanged);
    connect(uY, &CDrvSliderCtrl::valueChanged, this, &CPanTiltWnd::OnMTiltValueChanged);
    connect(dX, &CDrvSliderCtrl::valueChanged, this, &CPanTiltWnd::OnOffsetXChanged);
    connect(dY, &CDrvSliderCtrl::valueChanged, this, &CPanTiltWnd::OnOffsetYChanged);
    connect(Ref, &CDrvSliderCtrl::valueChanged, this, &CPanTiltWnd::OnOffsetRefChanged);
    // The fine faders are created in 8-bit mode too and merely hidden, so Set16BitMode can show
    // them later.
    uX->setVisible(b16Bit);
    uY->setVisible(b16Bit);

    offsetPreset = new CPTOffsetPreset(this);
    connect(offsetPreset, &CPTOffsetPreset::offsetSelected, this, &CPanTiltWnd::OnOffsetPos);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->addWidget(grid);
    left->addStretch();
    layout->addLayout(left);
    auto* faders = new QGridLayout;
    faders->setSpacing(2);
    faders->addWidget(X, 0, 0);
    faders->addWidget(uX, 1, 0);
    faders->addWidget(Y, 0, 1);
    faders->addWidget(uY, 1, 1);
    layout->addLayout(faders);
    layout->addStretch();

    grid->UpdateCurPos();
}

// The offset faders belong to the editor's layout once placed; the ones it never placed
// go with the host.
CPanTiltWnd::~CPanTiltWnd()
{
    for (CDrvSliderCtrl* fader : {dX.data(), dY.data(), Ref.data()})
        if (fader && !fader->parent())
            delete fader;
}

// Shows a position in the faders without their slots answering. The fine values are stored and
// shown in 16-bit mode only, but the signal and the preview carry them in either mode. During
// playback no preview is sent, as it would compete with the running effect for the same levels.
void CPanTiltWnd::SetPos(unsigned char pan, unsigned char tilt, unsigned char mpan, unsigned char mtilt)
{
    updating = true;
    X->m_pSlider->SetValue(pan, false);
    Y->m_pSlider->SetValue(tilt, false);
    if (b16Bit) {
        finePan = mpan;
        fineTilt = mtilt;
        uX->m_pSlider->SetValue(mpan, false);
        uY->m_pSlider->SetValue(mtilt, false);
    }
    updating = false;
    emit posChanged(pan, tilt, mpan, mtilt);
    if (!playing)
        PreviewPosition(pan, tilt, mpan, mtilt);
}

// The way from a fader to the grid, the reverse of SetPos.
void CPanTiltWnd::UpdatePanTilt(unsigned char pan, unsigned char tilt, unsigned char mpan, unsigned char mtilt)
{
    grid->SetPanTilt(pan, tilt, mpan, mtilt);
    emit posChanged(pan, tilt, mpan, mtilt);
}

// The offsets are read from the faders, so those must hold their new values before this is called.
// Without a show nothing happens.
void CPanTiltWnd::PreviewPosition(unsigned char pan, unsigned char tilt, unsigned char mpan, unsigned char mtilt)
{
    if (pShow)
        pShow->UpdatePanTiltEffectLevels(pan, tilt, mpan, mtilt, dX->m_pSlider->GetValue(),
                                         dY->m_pSlider->GetValue(), Ref->m_pSlider->GetValue());
}

// An offset has changed but not the position, so the grid's present position is sent again with
// the new offsets.
void CPanTiltWnd::PreviewOffsets()
{
    if (!playing)
        PreviewPosition(grid->GetPan(), grid->GetTilt(), finePan, fineTilt);
}

// Each of the four position slots replaces one part of the position and takes the other three from
// the grid and the stored fine values. For example, pan moved to 200 is sent with the tilt, fine
// pan and fine tilt there were.
void CPanTiltWnd::OnPanValueChanged(int value)
{
    if (!updating)
        UpdatePanTilt(value, grid->GetTilt(), finePan, fineTilt);
}

void CPanTiltWnd::OnMPanValueChanged(int value)
{
    if (!updating)
        UpdatePanTilt(grid->GetPan(), grid->GetTilt(), value, fineTilt);
}

void CPanTiltWnd::OnTiltValueChanged(int value)
{
    if (!updating)
        UpdatePanTilt(grid->GetPan(), value, finePan, fineTilt);
}

void CPanTiltWnd::OnMTiltValueChanged(int value)
{
    if (!updating)
        UpdatePanTilt(grid->GetPan(), grid->GetTilt(), finePan, value);
}

// The signal carries the three offsets together, as the pane stores them together: the moved one
// from the argument, the others from their faders.
void CPanTiltWnd::OnOffsetXChanged(int value)
{
    if (updating)
        return;
    emit offsetChanged(value, dY->m_pSlider->GetValue(), Ref->m_pSlider->GetValue());
    PreviewOffsets();
}

void CPanTiltWnd::OnOffsetYChanged(int value)
{
    if (updating)
        return;
    emit offsetChanged(dX->m_pSlider->GetValue(), value, Ref->m_pSlider->GetValue());
    PreviewOffsets();
}

void CPanTiltWnd::OnOffsetRefChanged(int value)
{
    if (updating)
        return;
    emit offsetChanged(dX->m_pSlider->GetValue(), dY->m_pSlider->GetValue(), value);
    PreviewOffsets();
}

void CPanTiltWnd::OnOffsetPos(int nDx, int nDy, int iRef)
{
    // The guard covers all three faders, so a preset is reported once as a whole and not as three
    // steps that mix old and new offsets.
    updating = true;
    dX->m_pSlider->SetValue(nDx, false);
    dY->m_pSlider->SetValue(nDy, false);
    Ref->m_pSlider->SetValue(iRef, false);
    updating = false;
    emit offsetChanged(nDx, nDy, iRef);
    PreviewOffsets();
}

void CPanTiltWnd::Set16BitMode(bool bMode)
{
    // Nothing to do if the mode is the same; otherwise just the fine faders appear or vanish, and
    // the position is not touched.
    if (bMode == b16Bit)
        return;
    b16Bit = bMode;
    uX->setVisible(b16Bit);
    uY->setVisible(b16Bit);
}

void CPanTiltWnd::SetPrecision(int precision)
{
    // Kept in the settings as well, so the next canvas starts with the precision chosen here.
    if (pIniFile)
        pIniFile->m_iPTPrecision = precision;
    grid->SetPrecision(precision);
}

int CPanTiltWnd::GetPrecision() const
{
    // Turns the grid's factor back into a fader value, where a larger factor means a lower
    // precision: 1.0 gives 11 - 10 = 1, and 0.5 gives 11 - 5 = 6.
    return 11 - int(10.0f * grid->PrecisionFactor());
}

// The next step is 1 because playback moves from step 0 towards it.
void CPanTiltWnd::ResetSteps()
{
    curStep = 0;
    nextStep = 1;
    timeInStep = 0;
}

void CPanTiltWnd::InitShape()
{
    grid->InitShape();
    ResetSteps();
}

void CPanTiltWnd::UpdateShape(bool restart)
{
    // The grid is always told true; restart decides only about the step counters. They are also
    // reset if the next step no longer exists, for example step 8 when the generator has 8 steps,
    // numbered 0 to 7.
    grid->UpdateShape(true);
    if (restart || nextStep >= generator->stepCount)
        ResetSteps();
}

// A second call while playing changes nothing, not even with restart. Without restart, playback
// goes on from the stored step if that still exists.
void CPanTiltWnd::StartPlaying(bool restart)
{
    if (playing)
        return;
    if (restart || nextStep >= generator->stepCount)
        ResetSteps();
    grid->StartPlaying();
    playing = true;
}

void CPanTiltWnd::StopPlaying()
{
    if (!playing)
        return;
    // The counters are left as they are, so the position can still be read or resumed after
    // stopping.
    playing = false;
    grid->StopPlaying();
}

void CPanTiltWnd::SetCurStep(int step, int time)
{
    // A step outside the range is ignored and the old position stays. This also covers a step
    // count of 0, which would otherwise be the divisor below.
    if (step < 0 || step >= generator->stepCount)
        return;
    curStep = step;
    timeInStep = time;
    // After the last step comes the first: with 10 steps, step 9 gives (9 + 1) % 10 = 0.
    nextStep = (step + 1) % generator->stepCount;
}
