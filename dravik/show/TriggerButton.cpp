/*
 * Builds and copies page buttons, loads their pictures and answers which listed scenes they start.
 * The scene queries walk the parallel lists by index, so an entry's page, scene and start flag
 * must stay at the same position.
 */
#include "show/TriggerButton.h"

#include <algorithm>

#include "frame/ButtonPicture.h"
#include "show/Page.h"
#include "frame/ShowSkin.h"

namespace {
enum { SKIN_DIMMED_PICTURE = 25, SKIN_NEW_BUTTON = 53 };
}

CTriggerButton::CTriggerButton(const QString& buttonName)
    : displayColor(GetShowSkinColor(SKIN_NEW_BUTTON, QColor(Qt::darkGray))), name(buttonName)
{
    trigger.pTimeTrigger = &timeTrigger;
}

CTriggerButton::CTriggerButton(const CTriggerButton* source)
    : mode(source->mode), buttonSize(source->buttonSize), releaseAll(source->releaseAll),
      displayInfos(source->displayInfos), defaultButPic(source->defaultButPic), noCustomPic(source->noCustomPic),
      displayColor(source->displayColor), butPicFile(source->butPicFile), butPixmap(source->butPixmap),
      butPixmapDimmed(source->butPixmapDimmed), go(source->go), goTime(source->goTime), name(source->name),
      trigger(source->trigger), timeTrigger(source->timeTrigger), playInCurPage(source->playInCurPage),
      marker(source->marker), pages(source->pages), scenes(source->scenes), startFlags(source->startFlags)
{
    // The copied trigger still points at the source's schedule; clearing it keeps the copy from
    // reaching into another button.
    trigger.pTimeTrigger = nullptr;
}

QString CTriggerButton::UpdateButtonPic()
{
    QString why;
    // With the default picture chosen nothing is loaded: the pixmaps stay as they were and the
    // reason is empty.
    noCustomPic = defaultButPic
                  || !LoadButtonPictures(butPicFile, GetShowSkinColor(SKIN_DIMMED_PICTURE, QColor(Qt::black)),
                                         butPixmap, butPixmapDimmed, &why);
    return why;
}

bool CTriggerButton::StartsScene(const CScene* scene) const
{
    // An entry counts only when both lists reach it.
    for (int i = 0; i < scenes.size() && i < startFlags.size(); ++i)
        if (startFlags.at(i) && scenes.at(i) == scene)
            return true;
    return false;
}

bool CTriggerButton::StopButton(CScene* scene) const
{
    // A null scene skips this test, and every started entry is then checked below.
    if (scene && !scenes.contains(scene))
        return false;
    const int entries = std::min({pages.size(), scenes.size(), startFlags.size()});
    for (int i = 0; i < entries; ++i) {
        const CScene* other = scenes.at(i);
        const CPage* page = pages.at(i);
        // The scene that just stopped is left out, so it cannot hold the button on even if its
        // page still reports it playing.
        if (other && other != scene && startFlags.at(i) && page && page->HasPlayingScene(other))
            return false;
    }
    return true;
}
