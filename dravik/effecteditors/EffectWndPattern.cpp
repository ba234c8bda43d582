/*
 * Gathers the steps that effect editors have in common, from copying the effect to computing,
 * colour exchange and building controls. The functions keep no state of their own between calls:
 * they work on the window, counter or lock passed in. Where a manager is given it does the
 * computing or scaling, and with a null manager the window's generator does. RecomputeEffect and
 * ApplyEffectSpeed also mark the effect modified and report its length to the effects window.
 */
#include "effecteditors/EffectWndPattern.h"

#include <QBoxLayout>
#include <QScrollArea>

#include "effecteditors/EffectWnd.h"
#include "effects/TrichroEffectManager.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "options/DravikIniFile.h"
#include "show/Show.h"
#include "widgets/ColorChooser.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/EffectSlider.h"

namespace {

// Every preview of Dravik's editors writes into its show's edit layer (the editors keep
// the edit-output flag).
const bool showWriterInstalled = [] {
    // Installed once, while the program's static objects are set up. pShow is read on each call,
    // so the writer follows whichever show is open and does nothing without one.
    CTrichroEffectManager::SetProgramWriter(
        [](CColorEffect* effect, CFixture* fixture, int beam, const COBColor& color) {
            if (pShow)
                pShow->WriteBeamColor(effect, fixture, beam, color.r, color.g, color.b, color.w);
        });
    return true;
}();

} // namespace

CEffect* CopyEditedEffect(eEffect type, CEffect* given)
{
    if (given)
        return CopyEffect(given);
    // In Dravik the settings object is always Dravik's own.
    auto* ini = static_cast<CDravikIniFile*>(pIniFile);
    CEffect* stored = ini ? ini->GetDefaultEffect(type) : nullptr;
    // Null when there are no settings, no stored default or one of another type; the caller then
    // has to provide an effect itself.
    return stored && stored->type == type ? CopyEffect(stored) : nullptr;
}

void EndEffectConstruction(CEffect* effect)
{
    // Drops the mark that filling the controls may have left, so that only later changes count as
    // edits.
    if (effect)
        effect->modified = false;
}

bool EditOutputEnabled()
{
    // Without a settings object the output counts as enabled.
    return !pIniFile || pIniFile->m_bEnableDmx;
}

void RecomputeEffect(CEffectWnd* wnd, CTrichroEffectManager* manager, bool reset)
{
    CEffectGenerator* generator = wnd->generator;
    if (manager)
        manager->Recompute(reset);
    else
        generator->ComputeEffect();
    // Read after the computation, so the length sent out is the one it left behind.
    if (CEffect* effect = generator->effect) {
        effect->modified = true;
        emit wnd->effectLenChanged(effect->length);
    }
}

void ReapplyEffectIntensity(CEffectWnd* wnd, CTrichroEffectManager* manager)
{
    if (manager)
        manager->Rescale();
    else
        wnd->generator->UpdateEffectIntensity();
}

int ApplyEffectSpeed(CEffectWnd* wnd, CTrichroEffectManager* manager, int k, int speed)
{
    const int stepTime = SpeedStepTime(k, speed);
    if (manager)
        manager->stepTime = stepTime;
    CEffectGenerator* generator = wnd->generator;
    if (CEffect* effect = generator->effect) {
        // The length follows from the steps: 25 steps of 80 ms make 2000 ms.
        effect->length = generator->stepCount * stepTime;
        effect->modified = true;
        emit wnd->effectLenChanged(effect->length);
    }
    return stepTime;
}

void LoadSwatchIntoPicker(CEffectWnd* wnd, bool& lock, const COBColor& color)
{
    if (!wnd->colorPicker)
        return;
    // The picker may answer the new colour with its own change signal. While the caller's flag is
    // up, TakePickerColor refuses that echo, provided it is given the same flag.
    lock = true;
    // A forced colour: the picker shows it, or leaves its pick tool.
    wnd->SetColorPicker(wnd->colorPicker, color, true);
    lock = false;
}

bool TakePickerColor(const CEffectWnd* wnd, bool lock, unsigned char r, unsigned char g, unsigned char b,
                     unsigned char w, COBColor& color)
{
    if (lock || !wnd->colorPicker)
        return false;
    color = PickerColor(wnd->colorPicker->GetColorType(), r, g, b, w);
    return true;
}

void PlaceEffectControl(QBoxLayout* lower, QBoxLayout* upper, QWidget* control, int& n)
{
    ++n;
    // Controls 1 to 4 go into the lower row and 5 to 8 into the upper; from then on they
    // alternate, 9 lower, 10 upper, 11 lower. The caller's counter n must start at 0 and be passed
    // on from call to call.
    const bool inLower = n <= 4 || (n > 8 && n % 2 == 1);
    QBoxLayout* row = inLower ? lower : upper;
    // Inserts before the row's last item, which so keeps its place at the end; an empty row gives
    // index 0.
    row->insertWidget(qMax(0, row->count() - 1), control);
    control->show();
}

CEffectSlider* MakeEffectSlider(CEffectWnd* wnd, int word, int icon, int min, int max, int value)
{
    auto* tile = new CEffectSlider(GetOBWord(word), icon, wnd);
    // A minimum above the maximum, such as 1 and 0, leaves the tile's own range in force.
    if (min <= max)
        tile->SetRange(min, max);
    tile->SetValue(value, false);
    QObject::connect(tile, &CEffectSlider::sliderPressed, wnd, &CEffectWnd::OnEffectSliderChanged);
    return tile;
}

void RetitleEffectControls(const QList<QPair<CEffectControl*, int>>& titles)
{
    for (const auto& title : titles) {
        title.first->m_strCaption = GetOBWord(title.second);
        title.first->update();
    }
}

QScrollArea* MakePreviewScroll(QWidget* owner)
{
    auto* scroll = new QScrollArea(owner);
    scroll->setWidgetResizable(true);
    scroll->setAlignment(Qt::AlignCenter);
    return scroll;
}

CCustomGroupBox* MakePreviewBox(QWidget* owner, QScrollArea* scroll)
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(scroll);
    auto* box = new CCustomGroupBox(GetOBWord(216), owner);
    box->SetLayout(layout, false);
    return box;
}

int TickEffectPreview(CTrichroEffectManager* manager, int elapsed)
{
    // The manager gets the tick even with the output off and is told so by the flag; the answer is
    // -1 because no step is reported to the effects window.
    if (manager)
        manager->OnTimer(EditOutputEnabled(), elapsed);
    return -1;
}
