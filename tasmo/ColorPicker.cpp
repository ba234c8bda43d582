/*
 * Keeps the colour wheel, its sliders and the reported colour in step. A moved red, green or blue
 * slider goes through ReplaceComponent() to the wheel, and SetColorValue() passes a colour on as
 * colorChanged() with the white level added. Update() brings values in the other way and asks the
 * wheel to stay silent. m_bRgbw decides what the white slider means: a fourth channel of its own,
 * or the brightness of the wheel's colour. While the wheel is tracking the mouse, slider changes
 * are ignored, which stops the two from driving each other in a circle.
 */
#include "ColorPicker.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ColorCircle.h"
#include "CommandWnd.h"
#include "SliderCtrl.h"

namespace tasmo {

namespace {

// The server's 0..100 (50 leaves the level as it is) on a 0..255 slider.
int SliderOfPercent(int percent)
{
    // The added 1 puts the neutral 50 on 128, where the sliders also start: 50 * 255 / 100 = 127,
    // plus 1. 100 gives 256 and is cut to 255; 0 is handled apart, as it would otherwise become 1.
    return percent == 0 ? 0 : qBound(0, percent * 255 / 100 + 1, 255);
}

} // namespace

CColorPicker::CColorPicker(QWidget* parent) : QWidget(parent)
{
    m_pRed = new CSliderCtrl(SLIDER_RED, false, this);
    m_pGreen = new CSliderCtrl(SLIDER_GREEN, false, this);
    m_pBlue = new CSliderCtrl(SLIDER_BLUE, false, this);
    m_pWhite = new CSliderCtrl(SLIDER_GREY, false, this);
    m_pWhite->SetValue(255);
    // These slots use m_pWheel, which is still null here, so no colour slider may report a change
    // before the wheel is made.
    connect(m_pRed, &CSliderCtrl::valueChanged, this, &CColorPicker::OnRValueChanged);
    connect(m_pGreen, &CSliderCtrl::valueChanged, this, &CColorPicker::OnGValueChanged);
    connect(m_pBlue, &CSliderCtrl::valueChanged, this, &CColorPicker::OnBValueChanged);
    connect(m_pWhite, &CSliderCtrl::valueChanged, this, &CColorPicker::OnWValueChanged);
    m_pDimmer = new CSliderCtrl(SLIDER_GREY, true, this);
    m_pDimmer->SetValue(128);
    m_pDimmer->SetIcon(QStringLiteral(":/Tasmo/Images/Dimmer.png"));
    m_pDimmer->hide();
    m_pSpeed = new CSliderCtrl(SLIDER_GREY, true, this);
    m_pSpeed->SetValue(128);
    m_pSpeed->SetIcon(QStringLiteral(":/Tasmo/Images/Speed.png"));
    m_pSpeed->hide();
    m_pCommands = new CCommandWnd(this);
    m_pCommands->hide();
    m_pWheel = new CColorCircle(m_pRed, m_pGreen, m_pBlue, this);

    m_pColumn = new QHBoxLayout;
    m_pColumn->setContentsMargins(0, 20, 20, 20);
    m_pColumn->setSpacing(2);
    // The dimmer, speed and command widgets stay hidden and outside the column until
    // SwitchCmdMode() puts them in.
    for (CSliderCtrl* slider : {m_pRed, m_pGreen, m_pBlue, m_pWhite})
        m_pColumn->addWidget(slider);
    auto* wheelBox = new QVBoxLayout;
    wheelBox->setContentsMargins(0, 0, 0, 0);
    wheelBox->setSpacing(0);
    wheelBox->addStretch();
    wheelBox->addWidget(m_pWheel);
    wheelBox->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->addLayout(m_pColumn);
    layout->addLayout(wheelBox);

    m_pWheel->SetColor(Qt::white, true);
    m_pWhite->SetValue(255);
}

// Null for an index outside 0..5.
CSliderCtrl* CColorPicker::Slider(int i) const
{
    CSliderCtrl* sliders[6] = {m_pRed, m_pGreen, m_pBlue, m_pWhite, m_pDimmer, m_pSpeed};
    return i >= 0 && i < 6 ? sliders[i] : nullptr;
}

void CColorPicker::SwitchCmdMode()
{
    // Flipped first: the choices below read the new mode, so entering command mode takes out four
    // widgets and puts in three.
    m_bCommandMode = !m_bCommandMode;
    QWidget* colour[4] = {m_pRed, m_pGreen, m_pBlue, m_pWhite};
    QWidget* commands[3] = {m_pCommands, m_pDimmer, m_pSpeed};
    QWidget* const* out = m_bCommandMode ? colour : commands;
    QWidget* const* in = m_bCommandMode ? commands : colour;
    const int outCount = m_bCommandMode ? 4 : 3;
    const int inCount = m_bCommandMode ? 3 : 4;
    for (int i = 0; i < outCount; ++i) {
        // Taking a widget out of the layout does not delete it; it stays a child of the page and
        // can be added again at the next switch.
        m_pColumn->removeWidget(out[i]);
        out[i]->hide();
    }
    for (int i = 0; i < inCount; ++i) {
        m_pColumn->addWidget(in[i]);
        in[i]->show();
    }
}

void CColorPicker::SetColorValue(unsigned char r, unsigned char g, unsigned char b)
{
    // Without a white channel the slider follows the brightness (v) of the wheel. With one it is
    // an independent level and must not move with the colour.
    if (!m_bRgbw)
        m_pWhite->SetValue(m_pWheel->Hsv().v);
    emit colorChanged(r, g, b, m_ucWhite);
}

void CColorPicker::ReplaceComponent(int index, int value)
{
    // During a drag the wheel is the source of the colour; feeding a slider's change back would
    // disturb the pick.
    if (m_pWheel->IsTracking())
        return;
    // The other two components come from the wheel: with (255, 255, 255) there, green moved to 100
    // gives (255, 100, 255).
    QColor color = m_pWheel->GetColor();
    if (index == 0)
        color.setRed(value);
    else if (index == 1)
        color.setGreen(value);
    else
        color.setBlue(value);
    m_pWheel->SetColor(color, false);
}

void CColorPicker::OnRValueChanged(int value) { ReplaceComponent(0, value); }
void CColorPicker::OnGValueChanged(int value) { ReplaceComponent(1, value); }
void CColorPicker::OnBValueChanged(int value) { ReplaceComponent(2, value); }

void CColorPicker::OnWValueChanged(int value)
{
    if (m_pWheel->IsTracking())
        return;
    if (!m_bRgbw) {
        m_pWheel->SetBright(value);
        return;
    }
    // m_ucWhite changes only in RGBW mode, here and in Update(). The wheel's colour is unchanged,
    // so the signal is sent directly.
    m_ucWhite = (unsigned char)value;
    const QColor color = m_pWheel->GetColor();
    emit colorChanged((unsigned char)color.red(), (unsigned char)color.green(), (unsigned char)color.blue(), m_ucWhite);
}

void CColorPicker::Update(const Color& color, const Command& command)
{
    // Set before any slider moves, because OnWValueChanged() reads it to decide what a white value
    // means.
    m_bRgbw = color.rgbw;
    // SwitchState() takes no target state, so it is called only when the two differ.
    if (color.state != m_pWheel->State())
        m_pWheel->SwitchState(false);
    m_pWheel->SetColor(QColor(qBound(0, color.r, 255), qBound(0, color.g, 255), qBound(0, color.b, 255)), true);
    if (m_bRgbw) {
        m_ucWhite = (unsigned char)qBound(0, color.w, 255);
        m_pWhite->SetValue(m_ucWhite);
    } else {
        // Read after SetColor(), so that it is the brightness of the new colour.
        m_pWhite->SetValue(m_pWheel->Hsv().v);
    }
    m_pDimmer->SetValue(SliderOfPercent(command.dimmer));
    m_pSpeed->SetValue(SliderOfPercent(command.speed));
    m_pCommands->Update(command);
}

void CColorPicker::ReleaseCommands()
{
    if (m_pWheel->State())
        m_pWheel->SwitchState(true);
    m_pCommands->ReleaseCommands();
}

} // namespace tasmo
