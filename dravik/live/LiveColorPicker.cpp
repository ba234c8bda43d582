/*
 * Lays out a colour picker of four faders, an on/off switch, two preset bars and a wheel. The
 * wheel holds the current colour: a move of the red, green or blue fader is merged into it, while
 * white bypasses it and goes out as its own signal. SetColorValue works the other way, setting the
 * three faders to a colour and, unless quiet, announcing it.
 */
#include "live/LiveColorPicker.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "live/LiveWords.h"
#include "patch/ColorCircle.h"
#include "patch/ColorPresetBar.h"
#include "widgets/DrvSlider.h"
#include "widgets/OnOffCtrl.h"

CLiveColorPicker::CLiveColorPicker(QWidget* parent) : QWidget(parent)
{
    const int words[4] = {LiveWords::RED, LiveWords::GREEN, LiveWords::BLUE, LiveWords::WHITE};
    const int kinds[4] = {1, 2, 3, 7};
    // The index is the component everywhere in this class: 0 red, 1 green, 2 blue, 3 white. The
    // connections, GetSlider and OnComponentChanged depend on this order.
    for (int i = 0; i < 4; i++)
        m_pSliders[i] = NewSlider(GetOBWord(words[i]), kinds[i]);
    connect(m_pSliders[0], &CDrvSlider::sliderMoved, this, &CLiveColorPicker::OnRValueChanged);
    connect(m_pSliders[1], &CDrvSlider::sliderMoved, this, &CLiveColorPicker::OnGValueChanged);
    connect(m_pSliders[2], &CDrvSlider::sliderMoved, this, &CLiveColorPicker::OnBValueChanged);
    connect(m_pSliders[3], &CDrvSlider::sliderMoved, this, &CLiveColorPicker::OnWValueChanged);
    m_pOnOff = new COnOffCtrl(this);

    m_pFixedBar = new CColorPresetBar(16, false, false, true, this, this);
    m_pFixedBar->SetFixedColors();
    m_pSavedBar = new CColorPresetBar(16, true, false, true, this, this);
    UpdateColorPresets();
    m_pWheel = new CColorCircle(false, false, this);

    auto* sliders = new QHBoxLayout;
    sliders->setContentsMargins(0, 0, 0, 0);
    sliders->setSpacing(2);
    for (CDrvSlider* slider : m_pSliders)
        sliders->addWidget(slider);
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(2);
    left->addLayout(sliders);
    left->addWidget(m_pOnOff);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(m_pFixedBar);
    right->addStretch();
    right->addWidget(m_pWheel);
    right->addStretch();
    right->addWidget(m_pSavedBar);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 2, 6);
    row->setSpacing(0);
    row->addLayout(left);
    row->addLayout(right);
    setMinimumSize(440, 310);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    m_pWheel->SetColor(QColor(255, 255, 255), true);
}

CDrvSlider* CLiveColorPicker::NewSlider(const QString& title, int colorKind)
{
    auto* slider = new CDrvSlider(title, false, this);
    slider->SetRange(0, 255);
    slider->m_iColorKind = colorKind;
    return slider;
}

// Gives null for an index outside 0 to 3, so callers with an unchecked index must test the result.
CDrvSlider* CLiveColorPicker::GetSlider(int i) const
{
    return i >= 0 && i < 4 ? m_pSliders[i] : nullptr;
}

int CLiveColorPicker::GetWValue() const
{
    return m_pSliders[3]->GetValue();
}

void CLiveColorPicker::SetWValue(int w)
{
    m_pSliders[3]->SetValue(w, false);
}

// Brings the faders to the given colour; the wheel and the white fader are not touched. A quiet
// call ends there, without turning the switch on or emitting colorChanged.
void CLiveColorPicker::SetColorValue(unsigned char r, unsigned char g, unsigned char b, bool bQuiet)
{
    m_pSliders[0]->SetValue(r, false);
    m_pSliders[1]->SetValue(g, false);
    m_pSliders[2]->SetValue(b, false);
    if (bQuiet)
        return;
    // Announcing a colour also turns the switch on. The state is written directly, so the repaint
    // has to be asked for, and it is done before the signal so that receivers find the switch on.
    if (!m_pOnOff->m_bState) {
        m_pOnOff->m_bState = true;
        m_pOnOff->update();
    }
    emit colorChanged(r, g, b);
}

void CLiveColorPicker::UpdateColorPresets()
{
    m_pSavedBar->LoadSavedColors();
}

void CLiveColorPicker::OnRValueChanged(int value)
{
    OnComponentChanged(0, value);
}

void CLiveColorPicker::OnGValueChanged(int value)
{
    OnComponentChanged(1, value);
}

void CLiveColorPicker::OnBValueChanged(int value)
{
    OnComponentChanged(2, value);
}

void CLiveColorPicker::OnComponentChanged(int index, int value)
{
    // While the wheel is dragged it owns the colour: the faders only follow it.
    if (m_pWheel->IsPressed())
        return;
    // The other two components come from the wheel, not from their faders. With the wheel at 255,
    // 255, 255, moving green to 100 gives 255, 100, 255.
    const QColor current = m_pWheel->GetColor();
    int c[3] = {current.red(), current.green(), current.blue()};
    c[index] = value;
    m_pWheel->SetColor(QColor(c[0], c[1], c[2]), false);
}

void CLiveColorPicker::OnWValueChanged(int value)
{
    // The fader's range of 0 to 255 fits the byte, so the cast loses nothing; a wider range in
    // NewSlider would wrap here.
    emit whiteChanged(static_cast<unsigned char>(value));
}
