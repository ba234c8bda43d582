#ifndef PAGEWNDKIT_H
#define PAGEWNDKIT_H

#include <gtest/gtest.h>

#include <QInputDialog>

#include <memory>

#include "effects/Effect.h"
#include "pages/PageWnd.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/TriggerButton.h"
#include "support/FakeShowLinks.h"
#include "support/SceneKit.h"
#include "widgets/OBBoxHook.h"

// The page grid on a real show, with a recording main window and fake windows around it
// (the grid installs itself as the page view over the fake one).
class PageWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid = std::make_unique<CPageWnd>(show, nullptr);
        SetWidth(420);
    }
    void TearDown() override
    {
        grid.reset();
        SetOBBoxHook(nullptr);
    }

    // The width of the grid, below its layout's minimum too.
    void SetWidth(int width)
    {
        grid->setMinimumSize(0, 0);
        grid->resize(width, 400);
    }

    // A page with playable scenes "S1".."Sn" (one empty 100 ms step each).
    CPage* AddPage(int scenes, const QString& name = QStringLiteral("P"))
    {
        CPage* page = show.AddPage(name);
        for (int s = 1; s <= scenes; ++s)
            AddScene(page, QStringLiteral("S%1").arg(s));
        return page;
    }
    static CScene* AddScene(CPage* page, const QString& name, int column = -1, int row = -1)
    {
        CScene* scene = page->AddScene(name, false);
        CSceneKit::AddStep(*scene, {});
        scene->UpdateLen();
        scene->column = column;
        scene->row = row;
        return scene;
    }
    static CTriggerButton* AddButton(CPage* page, int mode, int column = -1, int row = -1)
    {
        CTriggerButton* button = page->AddTriggerButton(QStringLiteral("T%1").arg(page->triggerButtons.size() + 1));
        button->mode = mode;
        button->column = column;
        button->row = row;
        return button;
    }
    static void AddEntry(CTriggerButton* button, CPage* page, CScene* scene, bool start)
    {
        button->pages.append(page);
        button->scenes.append(scene);
        button->startFlags.append(start);
    }
    // An effect scene whose first effect has that type.
    CEffectScene* AddEffect(int type)
    {
        CEffectScene* scene = show.AddEffectScene();
        scene->effects.append(CreateEffect(type));
        return scene;
    }
    // Answers the next text prompts with `text` (OK) or cancels them; records the prompts.
    void AnswerPrompts(const QString& text, bool ok = true)
    {
        SetOBBoxHook([this, text, ok](QDialog* box, const COBBoxInfo& info) {
            prompts << info.title + "|" + info.text;
            auto* input = qobject_cast<QInputDialog*>(box);
            if (input) {
                echoModes << input->textEchoMode();
                prefills << input->textValue();
                input->setTextValue(text);
            }
            if (ok)
                box->accept();
            else
                box->reject();
        });
    }

    CSceneKit kit;
    CShow& show = kit.show();
    CFakeShowLinks fake{show};
    std::unique_ptr<CPageWnd> grid;
    QStringList prompts;
    QStringList prefills;
    QList<int> echoModes;
};

#endif
