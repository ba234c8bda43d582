/*
 * Wraps a newly made CStandAloneWnd in a frameless scroll area that fills this widget; the window
 * grows with the area.
 */
#include "standalone/ScrollSaWnd.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "devices/SaModel.h"
#include "standalone/StandAloneWnd.h"

CScrollSaWnd::CScrollSaWnd(CDeviceManager* manager, QWidget* parent) : QWidget(parent)
{
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Made without a parent because setWidget gives it to the scroll area, which deletes it.
    m_wnd = new CStandAloneWnd(manager);
    scroll->setWidget(m_wnd);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scroll);
}

CScrollSaWnd::~CScrollSaWnd() = default;

bool CScrollSaWnd::SaMode() { return g_bSaMode; }
