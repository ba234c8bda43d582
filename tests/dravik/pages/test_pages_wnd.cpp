// The pages window inside a started main window, with recording editors: tabs, page
// swaps, editor switching and the live setters.

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <functional>
#include <memory>

#include "effects/Effect.h"
#include "live/FadingWnd.h"
#include "timeline/TimeLineCtrl.h"
#include "timeline/TimeLineWnd.h"
#include "support/windows/RecordingEffectSceneEditor.h"
#include "pages/LiveOptions.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/TriggerButton.h"
#include "support/SceneKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/RecordingEffectsWnd.h"
#include "support/windows/RecordingSceneEditor.h"
#include "support/windows/RecordingTriggerEditor.h"
#include "widgets/OBTabsWnd.h"

namespace {

// The main window's own host, with what the pages window asked of it written down.
class CRecordingPagesHost : public IPagesHost
{
public:
    explicit CRecordingPagesHost(std::unique_ptr<IPagesHost> real) : m_real(std::move(real)) {}

    bool EnableAction(eEnableAction eAction) override { return m_real->EnableAction(eAction); }
    bool IsEditMode() const override { return m_real->IsEditMode(); }
    void SetEditMode(bool bEdit, bool bRelease) override
    {
        log << QStringLiteral("EditMode %1 %2").arg(bEdit).arg(bRelease);
        m_real->SetEditMode(bEdit, bRelease);
    }
    void RestoreEffectMode() override
    {
        log << QStringLiteral("RestoreEffectMode");
        m_real->RestoreEffectMode();
    }
    void AutoSave() override
    {
        ++autoSaves;
        m_real->AutoSave();
    }
    bool IsCrossfadeRunning() const override { return m_real->IsCrossfadeRunning(); }
    bool IsTimeLinePlaying() const override { return m_real->IsTimeLinePlaying(); }
    bool TimeLineContains(CScene* scene) const override { return m_real->TimeLineContains(scene); }
    void UpdateSceneName(CScene* scene) override
    {
        log << QStringLiteral("SceneName %1").arg(scene->name);
        m_real->UpdateSceneName(scene);
    }
    void RefreshTimeLine() override
    {
        log << QStringLiteral("RefreshTimeLine");
        m_real->RefreshTimeLine();
    }
    bool RunOptionsDlg(CPage* page, QWidget*) override
    {
        log << QStringLiteral("Options %1").arg(page ? page->name : QStringLiteral("Effects"));
        return options && options(page);
    }
    void EnableEditDmx() override
    {
        log << QStringLiteral("EnableEditDmx");
        m_real->EnableEditDmx();
    }
    void EnableLevelWnds(bool bEnable) override
    {
        log << QStringLiteral("LevelWnds %1").arg(bEnable);
        m_real->EnableLevelWnds(bEnable);
    }
    bool IsDmxInAvailable() const override { return m_real->IsDmxInAvailable(); }
    bool IsFadersWndHidden() const override { return m_real->IsFadersWndHidden(); }
    void SetLivePause(CScene* s, bool b) override { log << QStringLiteral("Pause %1 %2").arg(s->name).arg(b); }
    void SetLiveBlackOut(CScene* s, bool b) override { log << QStringLiteral("BlackOut %1 %2").arg(s->name).arg(b); }
    void SetLiveBeamOn(CScene* s, bool b) override { log << QStringLiteral("BeamOn %1 %2").arg(s->name).arg(b); }
    void SetLiveSpeed(CScene* s, int v) override { log << QStringLiteral("Speed %1 %2").arg(s->name).arg(v); }
    void SetLiveDimmer(CScene* s, int v) override { log << QStringLiteral("Dimmer %1 %2").arg(s->name).arg(v); }
    void SetLivePhasing(CScene* s, int v) override { log << QStringLiteral("Phasing %1 %2").arg(s->name).arg(v); }

    QStringList log;
    int autoSaves = 0;
    // The options dialog's answer; it may change the page first.
    std::function<bool(CPage*)> options;

private:
    std::unique_ptr<IPagesHost> m_real;
};

// A live options window that is open on top and records what reached it.
class CFakeLiveOptWnd : public ILiveOptWnd
{
public:
    bool IsVisible() const override { return visible; }
    void SetScene(CScene* scene) override { log << QStringLiteral("SetScene %1").arg(scene->name); }
    void SetSpeedValue(int value) override { log << QStringLiteral("Speed %1").arg(value); }
    void SetDimmerValue(int value) override { log << QStringLiteral("Dimmer %1").arg(value); }
    void SetPhasingValue(int value) override { log << QStringLiteral("Phasing %1").arg(value); }
    void OnPause() override { log << QStringLiteral("OnPause"); }
    void OnBlackOut() override { log << QStringLiteral("OnBlackOut"); }
    void OnBeamOn() override { log << QStringLiteral("OnBeamOn"); }
    CScene* GetScene() const override { return nullptr; }
    void SetPause(bool) override {}
    void SetBlackOut(bool) override {}
    void SetBeamOn(bool) override {}

    bool visible = true;
    QStringList log;
};

class PagesWndTest : public DravikWindowTest
{
protected:
    // A started window whose show has the pages "Scenes" (the first), "P1", "P2" and "P3",
    // each with the scenes "<page>.1" and "<page>.2"; tabs 0 to 4.
    Dravik& Start()
    {
        Dravik& w = Started();
        pages = w.pPagesWnd;
        show = &w.show;
        for (const QString& name : {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")})
            show->AddPage(name);
        for (CPage* page : show->pages)
            for (int i = 1; i <= 2; ++i) {
                CScene* scene = page->AddScene(QStringLiteral("%1.%2").arg(page->name).arg(i), false);
                CSceneKit::AddStep(*scene, {});
                scene->UpdateLen();
            }
        pages->UpdateShow();
        CRecordingSceneEditor::InstallOn(pages);
        CRecordingEffectSceneEditor::InstallOn(pages);
        CRecordingTriggerEditor::InstallOn(pages);
        pages->editorFactories.effectsWnd = &CRecordingEffectsWnd::Make;
        host = new CRecordingPagesHost(pages->SetHost(nullptr));
        pages->SetHost(std::unique_ptr<IPagesHost>(host));
        return w;
    }
    CHTabsWnd* Tabs() const { return pages->pPageTabsWnd->m_pTabs; }
    void ClickTab(CHTabsWnd* tabs, int iTab)
    {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->m_listTabRects.at(iTab).topLeft() + QPoint(4, 14));
    }
    // Tab `iFrom` dragged onto tab `iTo`, as the tab bar's own drag ends.
    void DropTab(int iFrom, int iTo)
    {
        CHTabsWnd* tabs = Tabs();
        tabs->m_iCurTab = iFrom;
        tabs->m_bOwnDrag = true;
        QMimeData data;
        data.setData(QStringLiteral("ob-htab"), QByteArray());
        const QPoint at = tabs->m_listTabRects.at(iTo).center();
        // The application sends moves and the drop to the widget that took the enter.
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(tabs, &enter);
        QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(tabs, &move);
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(tabs, &drop);
        tabs->m_bOwnDrag = false;
    }
    // The grid is back: in the scroll area, its tab bar shown, no editor, edit mode left.
    void ExpectGridBack(Dravik& w, const char* what)
    {
        SCOPED_TRACE(what);
        EXPECT_EQ(pages->iEditMode, 0);
        EXPECT_EQ(pages->pScrollArea->widget(), pages->pPageWnd);
        EXPECT_FALSE(pages->pPageTabsWnd->isHidden());
        EXPECT_TRUE(pages->pSceneTabsWnd->isHidden());
        EXPECT_TRUE(pages->pEffectTabsWnd->isHidden());
        EXPECT_FALSE(pages->pEditSceneWnd || pages->pEditEffectWnd || pages->pEffectsWnd || pages->pEditTriggerWnd);
        EXPECT_FALSE(w.bEditMode);
        EXPECT_EQ(show->editScene, nullptr);
        EXPECT_EQ(host->log.value(host->log.lastIndexOf(QRegExp("EditMode.*"))), "EditMode 0 1");
    }
    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Answers the next question with Yes.
    void AnswerYes()
    {
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            if (auto* question = qobject_cast<QMessageBox*>(box))
                question->button(QMessageBox::Yes)->click();
        });
    }

    CPagesWnd* pages = nullptr;
    CShow* show = nullptr;
    CRecordingPagesHost* host = nullptr;
};

}

// Tab 0 shows the effects with the first page current; tab n shows page n - 1; a show
// change brings back "Effects" and the page names with tab 0 selected.
TEST_F(PagesWndTest, TabsFollowTheShowAndPickThePage)
{
    Dravik& w = Start();
    EXPECT_EQ(Tabs()->m_listNames, QStringList({"Effects", "Scenes", "P1", "P2", "P3"}));
    EXPECT_FALSE(w.actAddTrigger->isEnabled());

    ClickTab(Tabs(), 3);
    EXPECT_EQ(pages->iCurTab, 3);
    EXPECT_EQ(show->curPage, show->pages.at(2));
    EXPECT_FALSE(pages->pPageWnd->bEffectMode);
    EXPECT_EQ(pages->pPageWnd->pPage, show->pages.at(2));
    EXPECT_TRUE(w.actAddTrigger->isEnabled());

    ClickTab(Tabs(), 0);
    EXPECT_EQ(pages->iCurTab, 0);
    EXPECT_TRUE(pages->pPageWnd->bEffectMode);
    EXPECT_EQ(show->curPage, show->pages.first());
    EXPECT_FALSE(w.actAddTrigger->isEnabled());

    ClickTab(Tabs(), 2);
    show->pages.at(1)->name = "Renamed";
    pages->UpdateShow();
    EXPECT_EQ(Tabs()->m_listNames, QStringList({"Effects", "Scenes", "Renamed", "P2", "P3"}));
    EXPECT_EQ(Tabs()->m_iCurTab, 0);
    EXPECT_EQ(pages->iCurTab, 0);
    EXPECT_TRUE(pages->pPageWnd->bEffectMode);

    // The add button appends a page "New" and shows it.
    show->mainWndFlags.modified = false;
    QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->m_rectAdd.center());
    ASSERT_EQ(show->pages.size(), 5);
    EXPECT_EQ(show->pages.last()->name, "New");
    EXPECT_EQ(pages->iCurTab, 5);
    EXPECT_EQ(pages->pPageWnd->pPage, show->pages.last());
    EXPECT_TRUE(show->mainWndFlags.modified);
}

// A drop swaps exactly the two pages and their group links; the grid keeps the dragged
// page, also after an editor came and went.
TEST_F(PagesWndTest, DroppedTabSwapsTwoPagesAndTheirGroups)
{
    Dravik& w = Start();
    CPage* p1 = show->pages.at(1);
    CPage* p2 = show->pages.at(2);
    CPage* p3 = show->pages.at(3);
    CGroup* onP1 = show->AddGroup("G1");
    CGroup* onP2 = show->AddGroup("G2");
    CGroup* onP3 = show->AddGroup("G3");
    onP1->page = 1;
    onP2->page = 2;
    onP3->page = 3;
    ClickTab(Tabs(), 3);
    show->mainWndFlags.modified = false;

    DropTab(3, 2);
    EXPECT_EQ(show->pages, QList<CPage*>({show->pages.first(), p2, p1, p3}));
    EXPECT_EQ(Tabs()->m_listNames, QStringList({"Effects", "Scenes", "P2", "P1", "P3"}));
    EXPECT_EQ(onP1->page, 2);
    EXPECT_EQ(onP2->page, 1);
    EXPECT_EQ(onP3->page, 3);
    EXPECT_EQ(pages->iCurTab, 2);
    EXPECT_EQ(Tabs()->m_iCurTab, 2);
    EXPECT_EQ(pages->pPageWnd->pPage, p2);
    EXPECT_TRUE(show->mainWndFlags.modified);

    emit pages->pPageWnd->editScene(0);
    ASSERT_TRUE(pages->pEditSceneWnd);
    Click(static_cast<CRecordingSceneEditor*>(pages->pEditSceneWnd)->pCloseBtn);
    ExpectGridBack(w, "after the editor");
    EXPECT_EQ(pages->pPageWnd->pPage, p2);
    EXPECT_EQ(show->curPage, p2);
    EXPECT_EQ(Tabs()->m_iCurTab, 2);

    // Neither "Effects" nor the first page moves.
    DropTab(2, 1);
    EXPECT_EQ(show->pages.at(1), p2);
}

// Whichever editor the grid gave way to, closing it brings the grid back, leaves edit mode
// and asks for an auto-save.
TEST_F(PagesWndTest, ClosingAnEditorBringsTheGridBack)
{
    struct SCase {
        const char* name;
        std::function<QAbstractButton*(CPagesWnd*)> open;
    };
    const QList<SCase> cases = {
        {"scene editor",
         [](CPagesWnd* p) {
             emit p->pPageWnd->editScene(1);
             auto* editor = qobject_cast<CRecordingSceneEditor*>(p->pEditSceneWnd);
             return editor ? editor->pCloseBtn : nullptr;
         }},
        {"effect-scene editor",
         [](CPagesWnd* p) {
             emit p->pPageWnd->editEffect(0);
             auto* editor = qobject_cast<CRecordingEffectSceneEditor*>(p->pEditEffectWnd);
             return editor ? editor->pCloseBtn : nullptr;
         }},
        {"trigger-button editor",
         [](CPagesWnd* p) {
             emit p->pPageWnd->editTrigger(0);
             auto* editor = qobject_cast<CRecordingTriggerEditor*>(p->pEditTriggerWnd);
             return editor ? editor->pCloseBtn : nullptr;
         }},
        {"effects window",
         [](CPagesWnd* p) {
             emit p->pPageWnd->editEffect(1);
             auto* editor = dynamic_cast<CRecordingEffectsWnd*>(p->pEffectsWnd);
             return editor ? editor->pCloseBtn : nullptr;
         }},
    };
    Dravik& w = Start();
    show->AddEffectScene();
    show->AddEffectScene()->effects.append(CreateEffect(EFFECT_TRICHRO));
    ClickTab(Tabs(), 2);
    show->pages.at(1)->AddTriggerButton("T1");
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClickTab(Tabs(), c.name == QLatin1String("scene editor") || c.name == QLatin1String("trigger-button editor") ? 2 : 0);
        const int saves = host->autoSaves;
        QAbstractButton* close = c.open(pages);
        ASSERT_TRUE(close);
        EXPECT_NE(pages->iEditMode, 0);
        EXPECT_TRUE(pages->pPageTabsWnd->isHidden());
        EXPECT_EQ(pages->pScrollArea->widget(), close->parentWidget());
        // The tick and the selection reach the editor, not the grid.
        pages->OnTimer(25);
        Click(close);
        Flush();
        ExpectGridBack(w, c.name);
        EXPECT_EQ(host->autoSaves, saves + 1);
        EXPECT_FALSE(show->effectWndShown);
    }
}

// An effect button without effects opens the effect-scene editor under one tab; one with
// effects opens the effects window under two, "Effect" selected, and "Parameters" leads
// to the effect-scene editor.
TEST_F(PagesWndTest, EffectButtonsOpenTheRightEditor)
{
    Start();
    CEffectScene* empty = show->AddEffectScene();
    CEffectScene* chase = show->AddEffectScene();
    chase->effects.append(CreateEffect(EFFECT_TRICHRO));
    CHTabsWnd* effectTabs = pages->pEffectTabsWnd->m_pTabs;

    emit pages->pPageWnd->editEffect(0);
    EXPECT_EQ(pages->iEditMode, 2);
    EXPECT_EQ(show->editScene, empty);
    EXPECT_EQ(effectTabs->m_listNames, QStringList({"Parameters"}));
    EXPECT_FALSE(pages->pEffectTabsWnd->isHidden());
    auto* editor = qobject_cast<CRecordingEffectSceneEditor*>(pages->pEditEffectWnd);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->calls.value(0), "SetScene Effect 1 1");
    Click(editor->pCloseBtn);
    Flush();

    emit pages->pPageWnd->editEffect(1);
    EXPECT_EQ(pages->iEditMode, 3);
    EXPECT_EQ(show->editScene, chase);
    EXPECT_TRUE(show->effectWndShown);
    EXPECT_EQ(pages->eEditEffect, EFFECT_TRICHRO);
    EXPECT_EQ(pages->iPrevEditMode, 0);
    EXPECT_EQ(effectTabs->m_listNames, QStringList({"Parameters", "Effect"}));
    EXPECT_EQ(effectTabs->m_listTabIcons, QList<int>({16, 17}));
    EXPECT_EQ(effectTabs->m_iCurTab, 1);
    auto* effects = dynamic_cast<CRecordingEffectsWnd*>(pages->pEffectsWnd);
    ASSERT_TRUE(effects);
    EXPECT_EQ(effects->calls.value(0), "SetEffect Effect 2 2 1");

    // A language change keeps both tabs, their icons and the selection.
    pages->UpdateLanguage();
    EXPECT_EQ(effectTabs->m_listTabIcons, QList<int>({16, 17}));
    EXPECT_EQ(effectTabs->m_iCurTab, 1);

    ClickTab(effectTabs, 0);
    Flush();
    EXPECT_EQ(pages->iEditMode, 2);
    EXPECT_EQ(pages->pEffectsWnd, nullptr);
    editor = qobject_cast<CRecordingEffectSceneEditor*>(pages->pEditEffectWnd);
    ASSERT_TRUE(editor);
    EXPECT_EQ(pages->pScrollArea->widget(), editor);
    EXPECT_EQ(editor->calls.value(0), "SetScene Effect 2 1");
    EXPECT_EQ(show->editScene, chase);
    EXPECT_TRUE(host->log.contains("RestoreEffectMode"));

    // "Effect" goes back to the effects window on the same effect.
    ClickTab(effectTabs, 1);
    EXPECT_EQ(pages->iEditMode, 3);
    ASSERT_TRUE(pages->pEffectsWnd);
    EXPECT_EQ(pages->iPrevEditMode, 2);

    // An index outside the effects opens nothing.
    Click(static_cast<CRecordingEffectsWnd*>(pages->pEffectsWnd)->pCloseBtn);
    Flush();
    emit pages->pPageWnd->editEffect(7);
    EXPECT_EQ(pages->iEditMode, 0);
}

// Back from the effects window to the scene editor: "New Effect" (kind 2) unless the effect
// was cancelled, and the step table selects the last selected step.
TEST_F(PagesWndTest, EffectsWindowReturnsToTheSceneEditor)
{
    struct SCase {
        const char* name;
        bool cancel;
        QList<int> selected;   // steps of the scene; -1 a step of another scene
        int row;
    };
    const QList<SCase> cases = {
        {"none selected", false, {}, 0},
        {"last selected wins", false, {0, 2}, 2},
        {"a foreign step", true, {1, -1}, -1},
    };
    Start();
    ClickTab(Tabs(), 2);
    CScene* scene = show->pages.at(1)->scenes.at(0);
    CSceneKit::AddStep(*scene, {});
    CSceneKit::AddStep(*scene, {});
    CScene other("other");
    CSceneKit::AddStep(other, {});
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        scene->selectedSteps.clear();
        for (int i : c.selected)
            scene->selectedSteps << (i < 0 ? other.steps.first() : scene->steps.at(i));
        emit pages->pPageWnd->editScene(0);
        auto* editor = qobject_cast<CRecordingSceneEditor*>(pages->pEditSceneWnd);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->calls.value(0), "SetScene P1.1 0");
        EXPECT_EQ(show->editScene, scene);

        emit editor->editEffect(EFFECT_CURVE, false);
        EXPECT_EQ(pages->iEditMode, 3);
        EXPECT_TRUE(pages->pSceneTabsWnd->isHidden());
        auto* effects = dynamic_cast<CRecordingEffectsWnd*>(pages->pEffectsWnd);
        ASSERT_TRUE(effects);
        Click(c.cancel ? effects->pCancelBtn : effects->pCloseBtn);
        Flush();

        EXPECT_EQ(pages->iEditMode, 1);
        EXPECT_EQ(pages->pEditSceneWnd, editor);
        EXPECT_FALSE(pages->pSceneTabsWnd->isHidden());
        EXPECT_EQ(editor->calls.contains("Undo 2 New Effect"), !c.cancel);
        EXPECT_TRUE(editor->calls.contains(QStringLiteral("UpdateSteps %1").arg(c.row)));
        EXPECT_EQ(show->editScene, scene);
        Click(editor->pCloseBtn);
        Flush();
    }
}

// Add Scene with Ctrl opens the scene just added in its editor.
TEST_F(PagesWndTest, NewSceneOpensInItsEditor)
{
    Dravik& w = Start();
    ClickTab(Tabs(), 3);
    show->AddScene(QString(), false);
    w.inputTargets.pages->EditLastScene(false);
    auto* editor = qobject_cast<CRecordingSceneEditor*>(pages->pEditSceneWnd);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->calls.value(0), "SetScene Scene 3 0");
    Click(editor->pCloseBtn);
    Flush();
    show->AddEffectScene();
    ClickTab(Tabs(), 0);
    w.inputTargets.pages->EditLastScene(true);
    EXPECT_EQ(pages->iEditMode, 2);
    EXPECT_EQ(show->editScene, show->effectScenes.last());
}

// The masks tab switches the scene editor's view and the window's mode.
TEST_F(PagesWndTest, SceneTabsSwitchStepsAndMasks)
{
    Start();
    ClickTab(Tabs(), 2);
    emit pages->pPageWnd->editScene(1);
    auto* editor = qobject_cast<CRecordingSceneEditor*>(pages->pEditSceneWnd);
    ASSERT_TRUE(editor);
    ClickTab(pages->pSceneTabsWnd->m_pTabs, 1);
    EXPECT_EQ(pages->iEditMode, 4);
    EXPECT_EQ(pages->GetMode(), IPagesWnd::MODE_MASK_EDIT);
    ClickTab(pages->pSceneTabsWnd->m_pTabs, 0);
    EXPECT_EQ(pages->iEditMode, 1);
    EXPECT_EQ(editor->calls.mid(1, 2), QStringList({"Masks", "Steps"}));
}

// A scene in a running crossfade or on the playing time line is refused with a message;
// an index outside the page silently.
TEST_F(PagesWndTest, CanEditSceneRefusesBusyScenes)
{
    Dravik& w = Start();
    ClickTab(Tabs(), 2);
    CScene* s1 = show->pages.at(1)->scenes.at(0);
    CScene* s2 = show->pages.at(1)->scenes.at(1);

    s1->fadeInList = true;
    s1->checkInList = true;
    EXPECT_TRUE(pages->CanEditScene(0));
    // A real crossfade: a playing scene of another page fading out over 10 s.
    CPage* other = show->pages.at(2);
    ASSERT_TRUE(other->StartPlayingScene(0));
    CScene* runner = other->scenes.at(0);
    runner->fadeOutList = runner->checkOutList = true;
    runner->customFadeOutTime = 10000;
    w.pFadingWnd->Play();
    ASSERT_TRUE(w.pFadingWnd->IsFading());
    EXPECT_FALSE(pages->CanEditScene(0));
    s1->checkInList = false;
    s1->fadeOutList = true;
    s1->checkOutList = true;
    EXPECT_FALSE(pages->CanEditScene(0));
    s1->checkOutList = false;
    EXPECT_TRUE(pages->CanEditScene(0));

    w.pTimeLineWnd->editor()->DropScene(show->pages.at(1), s2, 0, 0);
    EXPECT_TRUE(pages->CanEditScene(1));
    w.pTimeLineWnd->m_bPlaying = true;
    boxes.clear();
    emit pages->pPageWnd->editScene(1);
    EXPECT_EQ(pages->iEditMode, 0);
    EXPECT_FALSE(w.bEditMode);

    EXPECT_FALSE(pages->CanEditScene(2));
    EXPECT_FALSE(pages->CanEditScene(-1));
    s1->checkOutList = true;
    EXPECT_FALSE(pages->CanEditScene(0));
    EXPECT_EQ(boxes, QStringList({"P1.2|Can not edit the scene while the timeline is playing.",
                                  "P1.1|Can not edit the scene while fading."}));
}

// A page with a playing scene stays when its tab is closed; the tab of the page shown is
// the one highlighted afterwards.
TEST_F(PagesWndTest, RefusedPageRemovalKeepsTheShownTab)
{
    Start();
    CPage* p2 = show->pages.at(2);
    ASSERT_TRUE(p2->StartPlayingScene(0));
    ClickTab(Tabs(), 4);
    AnswerYes();
    QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->m_listCloseRects.at(3).center());
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(show->pages.size(), 4);
    EXPECT_EQ(Tabs()->m_listNames, QStringList({"Effects", "Scenes", "P1", "P2", "P3"}));
    EXPECT_EQ(Tabs()->m_iCurTab, 4);
    EXPECT_EQ(pages->iCurTab, 4);
    EXPECT_EQ(pages->pPageWnd->pPage, show->pages.at(3));

    // A page that can go goes; the page shown stays shown under its new tab.
    QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->m_listCloseRects.at(2).center());
    EXPECT_EQ(Tabs()->m_listNames, QStringList({"Effects", "Scenes", "P2", "P3"}));
    EXPECT_EQ(pages->iCurTab, 3);
    EXPECT_EQ(show->curPage, show->pages.at(2));
    EXPECT_EQ(show->curPage->name, "P3");
}

// A double click opens the page's options; after OK the tab takes the new name and the
// page's scenes are renamed in the windows that list them.
TEST_F(PagesWndTest, DoubleClickOpensThePageOptions)
{
    Start();
    host->options = [](CPage* page) {
        if (page)
            page->name = "Stage";
        return true;
    };
    QTest::mouseDClick(Tabs(), Qt::LeftButton, {}, Tabs()->m_listTabRects.at(2).center());
    EXPECT_EQ(Tabs()->m_listNames.value(2), "Stage");
    EXPECT_TRUE(host->log.contains("Options P1"));
    EXPECT_TRUE(host->log.contains("SceneName P1.1") && host->log.contains("SceneName P1.2"));
    QTest::mouseDClick(Tabs(), Qt::LeftButton, {}, Tabs()->m_listTabRects.at(0).center());
    EXPECT_TRUE(host->log.contains("Options Effects"));
}

// Bound inputs change a scene through the live options window while it is open on top,
// otherwise through the main window; the switches toggle the scene's state.
TEST_F(PagesWndTest, LiveSettersGoThroughTheOpenLiveOptionsWindow)
{
    Start();
    CScene* scene = show->pages.at(1)->scenes.at(0);
    scene->pause = true;
    CFakeLiveOptWnd liveOpt;
    pages->pPageWnd->pLiveOptWnd = &liveOpt;
    pages->SetLiveSpeed(scene, 70);
    pages->SetLivePause(scene, false);
    pages->SetLiveBeamOn(scene, true);
    EXPECT_EQ(liveOpt.log, QStringList({"SetScene P1.1", "Speed 70", "SetScene P1.1", "OnPause", "SetScene P1.1",
                                        "OnBeamOn"}));
    EXPECT_TRUE(host->log.filter(QRegExp("^(Speed|Pause|BeamOn)")).isEmpty());

    liveOpt.visible = false;
    pages->SetLiveDimmer(scene, 20);
    pages->SetLivePhasing(scene, 5);
    pages->SetLivePause(scene, true);
    pages->SetLiveBlackOut(scene, true);
    pages->pPageWnd->pLiveOptWnd = nullptr;
    pages->SetLiveSpeed(scene, 40);
    EXPECT_EQ(host->log.filter(QRegExp("^(Speed|Dimmer|Phasing|Pause|BlackOut|BeamOn)")),
              QStringList({"Dimmer P1.1 20", "Phasing P1.1 5", "Pause P1.1 0", "BlackOut P1.1 1", "Speed P1.1 40"}));
    EXPECT_EQ(liveOpt.log.size(), 6);
}
