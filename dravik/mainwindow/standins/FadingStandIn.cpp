/*
 * Keeps the crossfade lists as two flags on each scene, so the window itself stores no list.
 */
#include "mainwindow/standins/FadingStandIn.h"

#include "playback/Scene.h"
#include "show/Show.h"

CFadingStandIn::CFadingStandIn(CShow& show, QWidget* parent) : CStandInWnd(QStringLiteral("Crossfade"), parent), m_show(show)
{
    m_fadingWndLink.Install(show.links.lifetime, show.links.fadingWnd, static_cast<IFadingWnd*>(this));
}

bool CFadingStandIn::InFadeList(CScene* scene, bool fadeIn) const
{
    return scene && (fadeIn ? scene->fadeInList : scene->fadeOutList);
}

// Only ever sets a mark: dropping a scene twice changes nothing, and one scene may be in both
// lists.
void CFadingStandIn::DropScene(CPage*, CScene* scene, bool fadeIn)
{
    if (!scene)
        return;
    if (fadeIn)
        scene->fadeInList = true;
    else
        scene->fadeOutList = true;
}
