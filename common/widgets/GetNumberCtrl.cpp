/*
 * Joins a spin box and two push buttons into one row, with the spin box as the sole holder of the
 * value. The buttons merely step it, so typed and stepped changes both reach the outside through
 * its valueChanged signal and OnEditNumChanged.
 */
#include "widgets/GetNumberCtrl.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>

#include "widgets/SkinManager.h"

namespace {

QPushButton* StepButton(QWidget* pParent, int icon)
{
    auto* button = new QPushButton(pParent);
    button->setFixedSize(16, 16);
    button->setIconSize(QSize(16, 16));
    if (pSkinManager)
        button->setIcon(QIcon(pSkinManager->m_listIcons16.value(icon)));
    // Without a focus policy, pressing a step button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

CGetNumberCtrl::CGetNumberCtrl(int nMin, int nMax, int nValue, QWidget* pParent)
    : QWidget(pParent), m_nMin(nMin), m_nMax(nMax)
{
    setFixedSize(100, 18);
    m_pUp = StepButton(this, ICON_UP);
    m_pSpin = new QSpinBox(this);
    m_pSpin->setRange(nMin, nMax);
    // Stepping up from the maximum gives the minimum, and stepping down from the minimum gives the
    // maximum.
    m_pSpin->setWrapping(true);
    m_pSpin->setFixedHeight(18);
    m_pSpin->setAlignment(Qt::AlignCenter);
    m_pSpin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pSpin->setValue(nValue);
    m_pDown = StepButton(this, ICON_DOWN);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pUp);
    layout->addWidget(m_pSpin);
    layout->addWidget(m_pDown);

    // Connected after the start value is set, so construction emits no valueChanged.
    connect(m_pSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &CGetNumberCtrl::OnEditNumChanged);
    connect(m_pUp, &QPushButton::pressed, this, &CGetNumberCtrl::OnNumUp);
    connect(m_pDown, &QPushButton::pressed, this, &CGetNumberCtrl::OnNumDown);
}

void CGetNumberCtrl::OnEditNumChanged(int value)
{
    emit valueChanged(value);
}

void CGetNumberCtrl::OnNumUp()
{
    m_pSpin->stepUp();
}

void CGetNumberCtrl::OnNumDown()
{
    m_pSpin->stepDown();
}
