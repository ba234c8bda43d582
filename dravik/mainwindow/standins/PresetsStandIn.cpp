/*
 * Builds the placeholder for the "Presets" window and registers it with the show's links.
 */
#include "mainwindow/standins/PresetsStandIn.h"

#include "show/Show.h"

CPresetsStandIn::CPresetsStandIn(CShow& show, QWidget* parent) : CStandInWnd(QStringLiteral("Presets"), parent), m_show(show)
{
    m_presetsWndLink.Install(show.links.lifetime, show.links.presetsWnd, static_cast<IPresetsWnd*>(this));
}
