/*
 * Lends one large fader to the parameter tile pressed last and keeps the editor tied to the
 * presets window's colour picker. A press enters through OnEffectSliderChanged, which attaches the
 * fader and may start a drag; the fader's values return to the tile through
 * OnEffectSliderValueChanged, and the release puts the pointer back where the drag began. Until
 * CreateEffectSlider has built the fader, presses are ignored. SetColorPicker moves the signal
 * connections from the old picker to the new one.
 */
#include "effecteditors/EffectWnd.h"

#include <QHBoxLayout>
#include <QPainter>

#include "frame/OBTranslate.h"
#include "show/Show.h"
#include "show/ShowWindows.h"
#include "widgets/ColorChooser.h"
#include "widgets/CursorSeam.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/DmxSlider.h"
#include "widgets/EffectSlider.h"
#include "widgets/PaintedFace.h"

namespace {

// Word 417, the title of the fader's box while no tile holds it.
QString CursorTitle()
{
    return GetOBWord(417);
}

// The presets window's own effect colour picker while it shows it, else the first colour
// control of the selection's panel; null without presets window.
IEffectColorPicker* FindColorPicker()
{
    IPresetsWnd* presets = pShow ? pShow->links.presetsWnd : nullptr;
    if (!presets)
        return nullptr;
    if (IEffectColorPicker* picker = presets->GetEffectColorPicker())
        return picker;
    ISelPresetsWnd* panel = presets->GetSelPresetsWnd();
    return panel ? panel->GetFirstColorPicker() : nullptr;
}

} // namespace

CEffectWnd::CEffectWnd(CEffectGenerator* generator, QWidget* parent) : QWidget(parent), generator(generator)
{
}

void CEffectWnd::CreateEffectSlider(bool stretch)
{
    cursorFader = new CDmxSlider(-1, this);
    cursorFader->hide();
    connect(cursorFader, &CDmxSlider::sliderReleased, this, &CEffectWnd::OnEffectSliderReleased);
    connect(cursorFader, &CDmxSlider::valueChanged, this, &CEffectWnd::OnEffectSliderValueChanged);

    cursorBox = new CCustomGroupBox(CursorTitle(), this);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(cursorFader);
    // Holds the row open while the fader is hidden.
    auto* holder = new QWidget(cursorBox);
    holder->setFixedWidth(0);
    layout->addWidget(holder);
    if (stretch) {
        layout->addStretch();
        cursorBox->setMinimumWidth(60);
    } else {
        cursorBox->setFixedWidth(60);
    }
    cursorBox->SetLayout(layout, false);

    AttachColorPicker();
}

void CEffectWnd::AttachColorPicker()
{
    // With force off the zero colour is not shown: SetColorPicker takes the first selected swatch
    // instead, if there is one.
    SetColorPicker(FindColorPicker(), COBColor(0, 0, 0, 0), false);
}

void CEffectWnd::ResetEffectSlider()
{
    if (cursorFader)
        cursorFader->hide();
    // currentSlider is a QPointer, so a tile deleted in the meantime reads as null and is not
    // touched.
    if (currentSlider)
        currentSlider->m_pAttachedSlider = nullptr;
    currentSlider = nullptr;
    if (cursorBox)
        cursorBox->SetTitle(CursorTitle());
}

void CEffectWnd::OnEffectSliderChanged(CEffectSlider* pSlider, bool bStartSliding)
{
    if (!pSlider || !cursorFader)
        return;
    if (pSlider != currentSlider) {
        // The former tile lets go before the new one takes the fader, so two tiles are never left
        // attached to it by this switch.
        if (currentSlider)
            currentSlider->m_pAttachedSlider = nullptr;
        currentSlider = pSlider;
        pSlider->m_pAttachedSlider = cursorFader;
        cursorFader->SetRange(pSlider->GetMin(), pSlider->GetMax());
        cursorFader->show();
        cursorBox->SetTitle(pSlider->m_strCaption);
    }
    // Done for a repeated press on the same tile too, since its value may have changed while its
    // range and caption were kept.
    cursorFader->SetValue(pSlider->GetValue(), false);
    if (bStartSliding) {
        // Taken before the drag starts, as this is the place OnEffectSliderReleased returns the
        // pointer to.
        savedCursor = CursorSeam().Pos();
        cursorFader->StartSliding();
        sliding = true;
    }
}

void CEffectWnd::OnEffectSliderReleased()
{
    // A release that ends no drag begun from a tile, such as one on the fader itself, must not
    // throw the pointer to an old savedCursor.
    if (!sliding)
        return;
    CursorSeam().Release(cursorFader);
    CursorSeam().MoveTo(savedCursor);
    sliding = false;
}

void CEffectWnd::OnEffectSliderValueChanged(int value)
{
    if (currentSlider)
        currentSlider->SetValue(value, true);
}

void CEffectWnd::SetColorPicker(IEffectColorPicker* picker, const COBColor& color, bool force)
{
    // A picker left behind must not drive this editor any more.
    if (colorPicker && colorPicker != picker)
        disconnect(colorPicker, nullptr, this, nullptr);
    colorPicker = picker;
    // With no picker the old connections are already cut above, and there is nothing to show or
    // connect.
    if (!picker)
        return;
    if (force) {
        // On a first attachment the signals are connected only further down, so the colour shown
        // here does not come back to the editor. For a picker already followed it can, which is
        // why LoadSwatchIntoPicker raises a lock around the call.
        ShowPickerColor(color);
    } else if (colorChooser) {
        const bool white = picker->HasWhite();
        if (colorChooser->m_bWhite != white) {
            colorChooser->m_bWhite = white;
            colorChooser->update();
        }
        // The selection list comes from effect files: an index past the colours is skipped.
        if (!colorChooser->m_listSelected.isEmpty()) {
            const int first = colorChooser->m_listSelected.first();
            if (first >= 0 && first < colorChooser->m_listSwatchColors.size())
                ShowPickerColor(colorChooser->m_listSwatchColors.at(first));
        }
    }
    // The same picker is handed in again each time a swatch is loaded; without UniqueConnection
    // one colour change would then call the slot several times.
    connect(picker, &IEffectColorPicker::wModeChanged, this, &CEffectWnd::OnWModeChanged, Qt::UniqueConnection);
    connect(picker, &IEffectColorPicker::colorChanged, this, &CEffectWnd::OnColorChanged, Qt::UniqueConnection);
}

void CEffectWnd::ShowPickerColor(const COBColor& color)
{
    // colorPicker is used without a null test, so SetColorPicker calls this only after storing a
    // picker that is not null.
    if (colorPicker->GetPaintTool() == PAINT_PICK)
        colorPicker->SelectPaintTool(colorPicker->GetLastPaintTool());
    else
        colorPicker->SetWheelColor(color);
}

void CEffectWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), KitColor(4));
}
