/*
 * A vertical fader: a number box above a slider, with an optional caption, icon and scale labels,
 * on a painted gradient face. The box and the slider hold the same value; a change in one is
 * copied to the other by its slot and sent out through valueChanged. The face is painted through
 * m_face, which is also the backdrop of both children.
 */
#include "widgets/SliderCtrl.h"

#include "widgets/OBHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "widgets/OBSlider.h"
#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"

CSliderCtrl::CSliderCtrl(const QString& strLabel, int nIcon, QWidget* pParent)
    : QWidget(pParent), m_clrLeft(KitColor(6)), m_clrRight(KitColor(7)), m_pLabel(nullptr), m_pIcon(nullptr)
{
    setFixedWidth(58);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    layout->addSpacing(2);

    m_pSpin = new CFaderValueBox(this);
    m_pSpin->setFrame(false);
    m_pSpin->setRange(0, 255);
    m_pSpin->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Fits the 54 pixels that the 58-pixel control leaves between its 2-pixel margins.
    m_pSpin->setFixedWidth(50);
    layout->addWidget(m_pSpin);

    m_pSlider = new COBSlider(Qt::Vertical, this);
    m_pSlider->setRange(0, 255);
    m_pSlider->setTickPosition(QSlider::NoTicks);
    m_pSlider->setFixedWidth(20);
    layout->addWidget(m_pSlider);

    if (!strLabel.isEmpty()) {
        m_pLabel = new QLabel(strLabel, this);
        m_pLabel->setAlignment(Qt::AlignCenter);
        m_pLabel->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
        layout->addWidget(m_pLabel);
    } else {
        layout->addSpacing(2);
    }
    // A negative index means no icon; value() gives a null picture for an index past the list's
    // end.
    if (nIcon >= 0) {
        m_pIcon = new QLabel(this);
        m_pIcon->setFixedSize(32, 32);
        if (pSkinManager)
            m_pIcon->setPixmap(pSkinManager->m_listIcons32.value(nIcon));
        layout->addLayout(CentredRow(m_pIcon));
    }

    // A value that moves repaints the box and the slider on the face, in the control's one
    // repaint: see CFaderBackground.
    m_pSpin->SetBackdrop(&m_face);
    m_pSlider->SetBackdrop(&m_face);
    m_face.SetOpaque(*this, {m_pSpin, m_pSlider});

    connect(m_pSpin, &CFaderValueBox::valueChanged, this, &CSliderCtrl::OnSpinBoxValueChanged);
    connect(m_pSlider, &QSlider::valueChanged, this, &CSliderCtrl::OnSliderValueChanged);
}

// The second argument's type picks the constructor: true asks for the scale, while 1 would be an
// icon index.
CSliderCtrl::CSliderCtrl(const QString& strLabel, bool bScale, QWidget* pParent) : CSliderCtrl(strLabel, -1, pParent)
{
    if (!bScale)
        return;
    // The cast holds because the delegated constructor has already installed a QVBoxLayout.
    auto* column = static_cast<QVBoxLayout*>(layout());
    const int slider = column->indexOf(m_pSlider);
    const auto scaleLabel = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("QLabel { color: rgb(80, 80, 80); }"));
        return label;
    };
    m_pMaxLabel = scaleLabel(QStringLiteral("255"));
    m_pMinLabel = scaleLabel(QStringLiteral("0"));
    // The slider sits at index 2, after the spacing and the box. The upper label takes 2 and
    // pushes it to 3, so the lower label goes in at 4.
    column->insertWidget(slider, m_pMaxLabel);
    column->insertWidget(slider + 2, m_pMinLabel);
}

// Narrowing the range can move the value: 200 under 0 to 100 becomes 100, and listeners hear of
// it.
void CSliderCtrl::SetRange(int min, int max)
{
    m_pSpin->setRange(min, max);
    m_pSlider->setRange(min, max);
    if (m_pMaxLabel)
        m_pMaxLabel->setText(QString::number(max));
    if (m_pMinLabel)
        m_pMinLabel->setText(QString::number(min));
}

// The two slots call each other through the signals; the echo ends because setting an equal value
// raises no signal.
void CSliderCtrl::OnSpinBoxValueChanged(int value)
{
    m_pSlider->setValue(value);
    emit valueChanged(value);
}

void CSliderCtrl::OnSliderValueChanged(int value)
{
    m_pSpin->setValue(value);
    emit valueChanged(value);
}

void CSliderCtrl::paintEvent(QPaintEvent* event)
{
    // The face leaves the last column and row to what lies beneath: the picture, without
    // them, is opaque and copied rather than blended.
    const QRect area(0, 0, width() - 1, height() - 1);
    // The key holds what DrawFace reads. Anything new drawn there must join it, or a kept picture
    // could go stale.
    const SKeptFaceKey key{size(), {m_clrLeft, m_clrRight, KitFrameColor()}, m_pSpin->geometry()};
    m_face.Paint(*this, *event, area, key, [](QPainter& painter, const QWidget& ctrl) {
        static_cast<const CSliderCtrl&>(ctrl).DrawFace(painter);
    });
    m_face.SetOpaque(*this, {m_pSpin, m_pSlider});
}

void CSliderCtrl::DrawFace(QPainter& painter) const
{
    QLinearGradient gradient(0, 0, width() - 2, 0);
    gradient.setColorAt(0, m_clrLeft);
    gradient.setColorAt(1, m_clrRight);
    // Corner points are inclusive: a width of 58 fills columns 0 to 56, matching the area in
    // paintEvent.
    painter.fillRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)), gradient);
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 2, height() - 2), KitFrameColor());
    const QRect spin = m_pSpin->geometry();
    DrawKitFrame(painter, spin.topLeft() - QPoint(1, 1), spin.bottomRight(), KitFrameColor());
}
