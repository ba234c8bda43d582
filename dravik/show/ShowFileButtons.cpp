/*
 * Saves the trigger buttons of a page and builds them again on loading. Plain settings go through
 * one key list shared by both directions, while the time-line link, the triggers and the scene
 * targets are handled one by one. A target is stored as numbers, its page and scene index, in
 * lists that run in parallel with a start flag. Reading only keeps these numbers in the button,
 * since the pages they name may not be read yet; ReadShow calls InitTriggerButtons after the last
 * section.
 */
#include "show/Show.h"

#include "fixtures/DravikFile.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/ShowFileKeys.h"
#include "show/ShowFileText.h"
#include "show/TriggerButton.h"

using namespace ShowFile;

namespace {
// One list for both directions: f is the CKeyWriter when saving and the CKeyReader when loading,
// so a key added here is written and read alike.
template <typename F>
void ButtonKeys(CTriggerButton& button, F f)
{
    GridKeys(button, f);
    f(QStringLiteral("OBTriggerAutoRelease"), button.mode);
    f(QStringLiteral("OBTriggerReleaseAll"), button.releaseAll);
    ButtonLookKeys(button, f);
    f(QStringLiteral("OBGo"), button.go);
    f(QStringLiteral("OBGoTime"), button.goTime);
}
}

void CShow::WriteTriggerButtons(CDravikFile& file, CPage* page)
{
    if (page->triggerButtons.isEmpty())
        return;
    const CKeyWriter write(file);
    file.InsertTriggerButtons(page->triggerButtons.size());
    for (CTriggerButton* button : qAsConst(page->triggerButtons)) {
        file.InsertTriggerButton(button->name);
        ButtonKeys(*button, write);
        // The stored pair is the link, bound to a marker object or not: a project read and
        // saved without a time-line window keeps its links.
        if (button->timeTab >= 0 && button->markerIndex >= 0) {
            file.AddParam(QStringLiteral("OBTimeTab"), button->timeTab);
            file.AddParam(QStringLiteral("OBTimeMarker"), button->markerIndex);
        }
        button->trigger.WriteTrigger(file);
        file.AddParam(QStringLiteral("OBPlayInCurPage"), button->playInCurPage);
        if (!button->scenes.isEmpty()) {
            // Indexes as renumbered before the pages were written.
            QList<int> pageIndexes;
            QList<int> sceneIndexes;
            QList<int> starts;
            for (int i = 0; i < button->scenes.size(); ++i) {
                // A scene without a page entry is stored with page -1, so the three lists keep one
                // entry per scene and still match by position.
                const CPage* target = button->pages.value(i, nullptr);
                pageIndexes.append(target ? target->index : -1);
                // Unlike the page, the scene is not tested for null: the button must hold live
                // scenes when it is saved.
                sceneIndexes.append(button->scenes.at(i)->index);
                starts.append(button->startFlags.value(i, true) ? 1 : 0);
            }
            file.AddParam(QStringLiteral("OBPages"), WriteList(pageIndexes));
            file.AddParam(QStringLiteral("OBScenes"), WriteList(sceneIndexes));
            file.AddParam(QStringLiteral("OBStart"), WriteList(starts));
        }
        // Nothing of the time trigger reaches the file unless bStart is set.
        if (button->timeTrigger.bStart) {
            file.SeekTriggerButton();
            button->timeTrigger.WriteTrigger(file);
        }
    }
}

void CShow::ReadTriggerButtons(CDravikFile& file, CPage* page)
{
    const QDomElement pageElement = file.GetCurrent();
    const CKeyReader read(file);
    ForEachChild(file, pageElement.firstChildElement(QStringLiteral("OBTriggerButtons")),
                 QStringLiteral("OBTriggerButton"), [&](const QDomElement&) {
                     QString name;
                     file.GetParam(QStringLiteral("OBName"), name);
                     auto* button = new CTriggerButton(name);
                     ButtonKeys(*button, read);
                     file.GetParam(QStringLiteral("OBTimeTab"), button->timeTab);
                     file.GetParam(QStringLiteral("OBTimeMarker"), button->markerIndex);
                     button->trigger.ReadTrigger(file);
                     file.GetParam(QStringLiteral("OBPlayInCurPage"), button->playInCurPage);

                     QString pagesText;
                     QString scenesText;
                     if (file.GetParam(QStringLiteral("OBPages"), pagesText)
                         && file.GetParam(QStringLiteral("OBScenes"), scenesText)) {
                         const QList<int> pageIndexes = ReadList(pagesText);
                         const QList<int> sceneIndexes = ReadList(scenesText);
                         QString startText;
                         // A target without a start value starts its scene.
                         const QList<int> starts =
                             file.GetParam(QStringLiteral("OBStart"), startText) ? ReadList(startText) : QList<int>();
                         // Pages and scenes pair by position, so lists of different lengths cannot
                         // be matched: the targets are dropped and the button itself is kept.
                         if (pageIndexes.size() == sceneIndexes.size()) {
                             button->readPages = pageIndexes;
                             button->readScenes = sceneIndexes;
                             // Only a stored 1 starts the scene. With two targets and a start list
                             // holding just 0, the flags become false and true.
                             for (int i = 0; i < pageIndexes.size(); ++i)
                                 button->readStartFlags.append(starts.value(i, 1) == 1);
                         }
                     }
                     button->timeTrigger.ReadTrigger(file);
                     // The text that comes back is collected by NotePicture and joins the message
                     // at the end of ReadShow.
                     NotePicture(button->UpdateButtonPic());
                     page->triggerButtons.append(button);
                 });
    file.SetCurrent(pageElement);
}
