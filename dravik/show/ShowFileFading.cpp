/*
 * Saves the fading buttons and rebuilds them, each with a trigger, a list of scenes going out and
 * a list coming in. A scene is stored as a pair of page and scene indexes: writing gets them from
 * GetSceneIndexes, and reading turns them back into pointers with GetScene. The pages and their
 * scenes must therefore be loaded before ReadFadingButtons runs, or the entries find nothing and
 * are dropped.
 */
#include "show/Show.h"

#include "fixtures/DravikFile.h"
#include "show/FadingButton.h"
#include "show/Page.h"
#include "show/ShowFileText.h"

namespace {
const QString kScenePage = QStringLiteral("OBFBScPage");
const QString kScene = QStringLiteral("OBFBScScene");
}

void CShow::WriteFadingButtons(CDravikFile& file)
{
    // A list is written only when it has entries.
    auto writeScenes = [&](const QList<CPage*>& pageList, const QList<CScene*>& sceneList,
                           void (CDravikFile::*insertList)(int), void (CDravikFile::*insertEntry)(int, int)) {
        if (sceneList.isEmpty())
            return;
        (file.*insertList)(sceneList.size());
        for (int i = 0; i < sceneList.size(); ++i) {
            int page, scene;
            // value(i) gives a null page if the page list is the shorter one, where at(i) would
            // run past its end.
            GetSceneIndexes(pageList.value(i), sceneList.at(i), page, scene);
            (file.*insertEntry)(page, scene);
        }
    };

    file.InsertFadingButtons(fadingButtons.size());
    for (const CFadingButton* button : qAsConst(fadingButtons)) {
        file.InsertFadingButton(button->name, button->position);
        button->trigger.WriteTrigger(file);
        writeScenes(button->outPages, button->outScenes, &CDravikFile::InsertFadingScenesOut,
                    &CDravikFile::InsertFadingSceneOut);
        writeScenes(button->inPages, button->inScenes, &CDravikFile::InsertFadingScenesIn,
                    &CDravikFile::InsertFadingSceneIn);
    }
}

void CShow::ReadFadingButtons(CDravikFile& file)
{
    if (!file.SeekFadingButtons())
        return;
    // Appends the entries of `listName` under the button that name an existing scene.
    auto readScenes = [&](const QDomElement& button, const char* listName, const char* entryName,
                          QList<CPage*>& toPages, QList<CScene*>& toScenes) {
        const QDomElement list = button.firstChildElement(QLatin1String(listName));
        ShowFile::ForEachChild(file, list, QLatin1String(entryName), [&](const QDomElement&) {
            int page = -1;
            int scene = -1;
            if (!file.GetParam(kScenePage, page) || !file.GetParam(kScene, scene))
                return;
            // Looking up the page with at() relies on GetScene having accepted its index. Both
            // lists grow together, so entry i of one belongs to entry i of the other.
            if (CScene* found = GetScene(page, scene)) {
                toPages.append(pages.at(page));
                toScenes.append(found);
            }
        });
    };

    ShowFile::ForEachChild(file, file.GetCurrent(), QStringLiteral("OBFadingBut"), [&](const QDomElement& element) {
        QString name;
        // A button without a name is skipped before anything is allocated.
        if (!file.GetParam(QStringLiteral("OBName"), name))
            return;
        auto* button = new CFadingButton(name);
        file.GetParam(QStringLiteral("OBFBPos"), button->position);
        button->trigger.ReadTrigger(file);
        // The lists are found from the button's element and not from the cursor, so it doesn't
        // matter where reading the trigger left it.
        readScenes(element, "OBFBScenesOut", "OBFBSceneOut", button->outPages, button->outScenes);
        readScenes(element, "OBFBScenesIn", "OBFBSceneIn", button->inPages, button->inScenes);
        fadingButtons.append(button);
    });
}
