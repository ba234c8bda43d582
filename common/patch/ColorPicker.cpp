/*
 * Keeps a colour wheel, three or four sliders and two colour bars in step, with the wheel holding
 * the current colour. A slider move goes through OnComponentChanged to the wheel's SetColor, which
 * calls back SetColorValue; a drag on the wheel or a press on a bar reaches SetColorValue as well,
 * so that is where an RGB change is emitted. White takes a path of its own: OnWValueChanged stores
 * the level in the wheel and emits by itself.
 */
#include "patch/ColorPicker.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "frame/OBColor.h"
#include "patch/ColorCircle.h"
#include "patch/ColorPresetBar.h"
#include "widgets/OBSlider.h"
#include "widgets/PaintedFace.h"
#include "widgets/SliderCtrl.h"

CColorPicker::CColorPicker(bool bDrag, bool bWhite, QWidget* pParent)
    : QWidget(pParent), m_bWhite(bWhite), m_pCircle(nullptr), m_pWSlider(nullptr)
{
    m_pRSlider = NewSlider(QColor(255, 166, 176), QColor(255, 58, 74));
    m_pGSlider = NewSlider(QColor(176, 255, 150), QColor(102, 255, 64));
    m_pBSlider = NewSlider(QColor(152, 176, 255), QColor(80, 112, 255));
    connect(m_pRSlider, &CSliderCtrl::valueChanged, this, &CColorPicker::OnRValueChanged);
    connect(m_pGSlider, &CSliderCtrl::valueChanged, this, &CColorPicker::OnGValueChanged);
    connect(m_pBSlider, &CSliderCtrl::valueChanged, this, &CColorPicker::OnBValueChanged);
    if (m_bWhite) {
        m_pWSlider = NewSlider(QColor(255, 255, 255), QColor(220, 220, 220));
        connect(m_pWSlider, &CSliderCtrl::valueChanged, this, &CColorPicker::OnWValueChanged);
    }

    m_pFixedBar = new CColorPresetBar(16, false, bDrag, m_bWhite, this, this);
    m_pFixedBar->SetFixedColors();
    m_pSavedBar = new CColorPresetBar(16, true, bDrag, m_bWhite, this, this);
    UpdateColorPresets();

    m_pCircle = new CColorCircle(bDrag, m_bWhite, this);

    auto* sliders = new QHBoxLayout;
    sliders->setContentsMargins(0, 0, 0, 0);
    sliders->setSpacing(2);
    for (CSliderCtrl* s : {m_pRSlider, m_pGSlider, m_pBSlider, m_pWSlider})
        if (s)
            sliders->addWidget(s);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_pFixedBar);
    column->addStretch();
    column->addWidget(m_pCircle);
    column->addStretch();
    column->addWidget(m_pSavedBar);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 2, 6);
    row->setSpacing(0);
    row->addLayout(sliders);
    row->addLayout(column);
    setMinimumSize(m_bWhite ? 460 : 400, 310);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // The wheel starts white without telling the picker; this call brings the colour sliders to
    // 255 too, so it needs both the sliders and the wheel to exist.
    m_pCircle->SetColor(QColor(255, 255, 255), true);
}

CSliderCtrl* CColorPicker::NewSlider(const QColor& left, const QColor& right)
{
    auto* slider = new CSliderCtrl(QString(), -1, this);
    slider->m_clrLeft = left;
    slider->m_clrRight = right;
    return slider;
}

// SetColorValue and OnComponentChanged index their arrays in this order.
CSliderCtrl* CColorPicker::GetSlider(int i) const
{
    switch (i) {
    case 0: return m_pRSlider;
    case 1: return m_pGSlider;
    case 2: return m_pBSlider;
    case 3: return m_pWSlider;
    default: return nullptr;
    }
}

int CColorPicker::GetWValue() const
{
    return m_pWSlider ? m_pWSlider->m_pSlider->value() : 0;
}

void CColorPicker::SetWValue(int w)
{
    if (!m_pWSlider)
        return;
    {
        // Blocking m_pWSlider keeps OnWValueChanged from running, so the wheel gets the level by
        // hand below. `w` must lie in 0 to 255: the cast would turn 256 into 0.
        const QSignalBlocker block(m_pWSlider);
        m_pWSlider->m_pSlider->setValue(w);
    }
    m_pCircle->SetWhiteLevel(static_cast<unsigned char>(w));
}

void CColorPicker::SetColorValue(unsigned char r, unsigned char g, unsigned char b, bool bNoSignal)
{
    // The sliders follow the wheel silently: their slots would otherwise set the wheel
    // again, and each slider reports a change twice (slider and number box).
    const int values[3] = {r, g, b};
    for (int i = 0; i < 3; i++) {
        CSliderCtrl* slider = GetSlider(i);
        if (slider->m_pSlider->value() != values[i]) {
            const QSignalBlocker block(slider);
            slider->m_pSlider->setValue(values[i]);
        }
    }
    // Emitted after the loop, so a slot that reads the sliders finds the whole new colour in them.
    if (!bNoSignal)
        emit colorChanged(r, g, b, static_cast<unsigned char>(GetWValue()));
}

void CColorPicker::UpdateColorPresets()
{
    // Saving in one picker changes the settings and that picker's bar; another open picker shows
    // the colour after this call on it.
    m_pSavedBar->LoadSavedColors();
}

void CColorPicker::OnRValueChanged(int value)
{
    OnComponentChanged(0, value);
}

void CColorPicker::OnGValueChanged(int value)
{
    OnComponentChanged(1, value);
}

void CColorPicker::OnBValueChanged(int value)
{
    OnComponentChanged(2, value);
}

void CColorPicker::OnComponentChanged(int index, int value)
{
    // The sliders are connected before the constructor creates the wheel, hence the null test.
    // While the wheel is pressed the mouse owns the colour and slider reports are dropped.
    if (!m_pCircle || m_pCircle->IsPressed())
        return;
    const QColor current = m_pCircle->GetColor();
    int c[3] = {current.red(), current.green(), current.blue()};
    // The number box and the slider both report one move: the second report changes nothing.
    if (c[index] == value)
        return;
    // Example: the wheel is at 255, 255, 255 and red reports 200. SetColor gets 200, 255, 255 and
    // one colorChanged follows; when red reports 200 again, the wheel already holds it and the
    // test above returns.
    c[index] = value;
    m_pCircle->SetColor(QColor(c[0], c[1], c[2]), false);
}

void CColorPicker::OnWValueChanged(int value)
{
    if (m_pCircle->GetWhiteLevel() == value)
        return;
    // Stored before the emit, so a second report of the same move finds the level equal and stops.
    m_pCircle->SetWhiteLevel(static_cast<unsigned char>(value));
    emit colorChanged(static_cast<unsigned char>(m_pRSlider->m_pSlider->value()),
                      static_cast<unsigned char>(m_pGSlider->m_pSlider->value()),
                      static_cast<unsigned char>(m_pBSlider->m_pSlider->value()), static_cast<unsigned char>(value));
}

void CColorPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 2, height() - 2), KitColor(12));
}
