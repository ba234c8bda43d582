#include "show/Show.h"

#include "DravikFile.h"
#include "show/FadingButton.h"
#include "show/Page.h"
#include "show/ShowFileText.h"

namespace {
const QString kScenePage = QStringLiteral("OBFBScPage");
const QString kScene = QStringLiteral("OBFBScScene");
}

void CShow::WriteFadingButtons(CDravikFile& file)
{
    file.InsertFadingButtons(fadingButtons.size());
    for (const CFadingButton* button : qAsConst(fadingButtons)) {
        file.InsertFadingButton(button->name, button->position);
        button->trigger.WriteTrigger(file);
        if (!button->outScenes.isEmpty()) {
            file.InsertFadingScenesOut(button->outScenes.size());
            for (int i = 0; i < button->outScenes.size(); ++i) {
                int page, scene;
                GetSceneIndexes(button->outPages.value(i), button->outScenes.at(i), page, scene);
                file.InsertFadingSceneOut(page, scene);
            }
        }
        if (!button->inScenes.isEmpty()) {
            file.InsertFadingScenesIn(button->inScenes.size());
            for (int i = 0; i < button->inScenes.size(); ++i) {
                int page, scene;
                GetSceneIndexes(button->inPages.value(i), button->inScenes.at(i), page, scene);
                file.InsertFadingSceneIn(page, scene);
            }
        }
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
            if (CScene* found = GetScene(page, scene)) {
                toPages.append(pages.at(page));
                toScenes.append(found);
            }
        });
    };

    ShowFile::ForEachChild(file, file.GetCurrent(), QStringLiteral("OBFadingBut"), [&](const QDomElement& element) {
        QString name;
        if (!file.GetParam(QStringLiteral("OBName"), name))
            return;
        auto* button = new CFadingButton(name);
        file.GetParam(QStringLiteral("OBFBPos"), button->position);
        button->trigger.ReadTrigger(file);
        readScenes(element, "OBFBScenesOut", "OBFBSceneOut", button->outPages, button->outScenes);
        readScenes(element, "OBFBScenesIn", "OBFBSceneIn", button->inPages, button->inScenes);
        fadingButtons.append(button);
    });
}
