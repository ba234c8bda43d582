/*
 * Runs a master as a loop between fader, show and light. A fader move reaches OnValueChanged,
 * which writes the show's value through the subclass, sets the light and sends the outputs.
 * Switching the light off moves the fader to 50 and so takes the same path. Binding changes, made
 * on the fader or with the button, end in UpdateIndicators.
 */
#include "live/MasterWnd.h"

#include <QToolBar>
#include <QVBoxLayout>

#include "frame/MainWndHost.h"
#include "frame/OBTrigger.h"
#include "live/LiveCommandsHost.h"
#include "widgets/OnOffCtrl.h"
#include "widgets/SliderTriggerCtrl.h"
#include "widgets/VWideSlider.h"

CMasterWnd::CMasterWnd(int nType, const QString& title, const QPixmap& icon, CShow& show, COBTrigger& binding,
                       ILiveCommandsHost& host, QWidget* parent)
    : CLiveCmdWnd(nType, title, icon, parent), m_show(show), m_binding(binding), m_host(host)
{
    m_pSlider = new CVWideSlider(this);
    m_pSlider->setFixedWidth(60);
    m_pSlider->SetRange(0, 100);
    // The slider keeps a pointer to the binding, so the binding must outlive this panel.
    m_pSlider->m_pTrigger = &m_binding;
    // Set silently and before the connections: a change handled now would call ApplyToShow, which
    // is still pure virtual while this constructor runs.
    m_pSlider->SetValue(50, false);
    m_pDefault = new COnOffCtrl(this);
    m_pTriggerCtrl = new CSliderTriggerCtrl(this);
    m_pTriggerCtrl->setFixedHeight(19);
    UpdateIndicators();
    connect(m_pSlider, &CVWideSlider::sliderMoved, this, &CMasterWnd::OnValueChanged);
    connect(m_pSlider, &CVWideSlider::triggerModified, this, &CMasterWnd::OnTriggerModified);
    connect(m_pDefault, &COnOffCtrl::stateChanged, this, &CMasterWnd::OnDefault);
    connect(m_pTriggerCtrl, &CSliderTriggerCtrl::pressed, this, &CMasterWnd::OnTriggerPressed);

    // The panel is 100 pixels wide: the fader and the two buttons below it make one strip.
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 10, 10, 10);
    body->setSpacing(4);
    body->addWidget(m_pSlider, 1, Qt::AlignHCenter);
    body->addWidget(m_pDefault);
    body->addWidget(m_pTriggerCtrl);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(TitleBar());
    column->addLayout(body);
    setFixedWidth(100);
}

void CMasterWnd::Reset()
{
    // The silent move does not run OnValueChanged, so the light has to be cleared and repainted by
    // hand.
    m_pSlider->SetValue(50, false);
    m_pDefault->m_bState = false;
    m_pDefault->update();
}

void CMasterWnd::OnValueChanged(int value)
{
    ApplyToShow(value);
    m_pDefault->m_bState = value != 50;
    m_pDefault->update();
    // ShowValue is read back after ApplyToShow, so the output carries the value the show kept, not
    // the one the fader asked for.
    MainWndHost().TriggerOut(m_binding, ShowValue(), 0, 100);
    m_host.TriggerOutLiveCommands();
}

void CMasterWnd::OnDefault(bool bState)
{
    // Lighting it changes nothing: the next move of the master sets the light again.
    if (!bState)
        m_pSlider->SetValue(50, true);
}

void CMasterWnd::OnTriggerPressed()
{
    if (MainWndHost().EditTrigger(m_binding, this))
        UpdateIndicators();
}

void CMasterWnd::OnTriggerModified()
{
    UpdateIndicators();
}

void CMasterWnd::UpdateIndicators()
{
    ShowBindingMarks(m_pTriggerCtrl, m_binding);
}
