// Add Scene of the tool bar: which scene is added, when the dialog is asked, and when
// nothing happens.

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "frame/OBPassword.h"
#include "pages/AddSceneDlg.h"
#include "playback/EffectScene.h"
#include "show/Page.h"
#include "playback/Scene.h"
#include "support/windows/DravikKit.h"

namespace {

class CFakePagesInput : public IPagesInput
{
public:
    void EditorKeyPress(int) override {}
    bool IsEffectMode() const override { return effectMode; }
    void UpdateRects() override { log << "UpdateRects"; }
    void EditLastScene(bool bEffectScene) override { log << QStringLiteral("Edit:%1").arg(bEffectScene); }
    bool effectMode = false;
    QStringList log;
};

class CFakePagesWnd : public IPagesWnd
{
public:
    int GetMode() const override { return MODE_SCENE_EDIT; }
    void UpdateShow() override {}
    void SetCurTab(int) override {}
};

} // namespace

class DravikAddSceneTest : public DravikWindowTest
{
protected:
    Dravik& Start()
    {
        WriteSettings({"Wizard=0|0|1|1|1", "LockOptions=" + OBHashPassword("Secret", 100) + "|0|0|0|0|0|0|0|0|0|0|0|0"});
        Dravik& w = Make();
        FinishWizard(true);
        w.inputTargets.pages = &pages;
        // The add-scene dialog is answered as a user would: the name typed, the box
        // ticked or not, OK or Cancel pressed. Other boxes are recorded and closed.
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            auto* dlg = qobject_cast<CAddSceneDlg*>(box);
            if (!dlg) {
                boxes << info.title + "|" + info.text;
                box->close();
                return;
            }
            dialogs++;
            proposed = dlg->pEditName->text();
            dlg->pEditName->clear();
            QTest::keyClicks(dlg->pEditName, dlgName);
            dlg->pCheckLiveLevels->setChecked(dlgLive);
            QTest::keyClick(dlg, dlgAccept ? Qt::Key_Return : Qt::Key_Escape);
        });
        return w;
    }
    void TearDown() override
    {
        if (window) {
            window->inputTargets.pages = nullptr;
            window->show.mainWndFlags.modified = false;
        }
        DravikWindowTest::TearDown();
    }
    QStringList Names(Dravik& w) const
    {
        QStringList names;
        for (const CScene* scene : w.show.curPage->scenes)
            names << scene->name;
        return names;
    }

    CFakePagesInput pages;
    int dialogs = 0;
    QString dlgName = "Typed";
    bool dlgLive = true;
    bool dlgAccept = true;
    QString proposed;
};

TEST_F(DravikAddSceneTest, WhichSceneIsAdded)
{
    Dravik& w = Start();
    ASSERT_NE(w.show.curPage, nullptr);
    const int before = w.show.curPage->scenes.size();
    const QString next = QStringLiteral("Scene %1").arg(before + 1);

    // No live levels: the default name, no dialog.
    w.AddSceneWith(Qt::NoModifier);
    EXPECT_EQ(Names(w).mid(before), QStringList{next});
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(pages.log, QStringList{"UpdateRects"});
    EXPECT_TRUE(w.show.mainWndFlags.modified);

    w.show.SetLiveChannelValue(0, 3, 200, true);
    ASSERT_TRUE(w.show.HasLiveChannels());
    // Live levels: the dialog names it (proposing the next number); Cancel adds nothing.
    w.AddSceneWith(Qt::NoModifier);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(proposed, QStringLiteral("Scene %1").arg(before + 2));
    EXPECT_EQ(Names(w).last(), "Typed");
    EXPECT_EQ(w.show.curPage->scenes.last()->steps.size(), 1);
    dlgAccept = false;
    const int count = w.show.curPage->scenes.size();
    w.AddSceneWith(Qt::NoModifier);
    EXPECT_EQ(w.show.curPage->scenes.size(), count);
    // Shift: the default name with the live levels, no dialog.
    w.AddSceneWith(Qt::ShiftModifier);
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(Names(w).last(), QStringLiteral("Scene %1").arg(count + 1));
    // Ctrl: an empty scene opened in its editor, even with live levels.
    pages.log.clear();
    w.AddSceneWith(Qt::ControlModifier);
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(Names(w).last(), QStringLiteral("Scene %1").arg(count + 2));
    EXPECT_EQ(pages.log, (QStringList{"UpdateRects", "Edit:0"}));

    // The "Effects" tab: an effect scene.
    pages.effectMode = true;
    pages.log.clear();
    const int effects = w.show.effectScenes.size();
    w.AddSceneWith(Qt::ControlModifier);
    ASSERT_EQ(w.show.effectScenes.size(), effects + 1);
    EXPECT_EQ(w.show.effectScenes.last()->name, QStringLiteral("Effect %1").arg(effects + 1));
    EXPECT_EQ(pages.log, (QStringList{"UpdateRects", "Edit:1"}));
}

TEST_F(DravikAddSceneTest, NothingWithAnEditorOrARefusedLock)
{
    Dravik& w = Start();
    const int before = w.show.curPage->scenes.size();
    CFakePagesWnd editor;
    IPagesWnd* own = w.show.links.pagesWnd;
    w.show.links.pagesWnd = &editor;
    w.AddSceneWith(Qt::ControlModifier);
    w.show.links.pagesWnd = own;
    EXPECT_EQ(w.show.curPage->scenes.size(), before);

    // The lock's password prompt is closed: refused.
    w.iniFile.m_bLock[EA_BUTTONS_ADD_REMOVE - 1] = true;
    w.AddSceneWith(Qt::NoModifier);
    EXPECT_EQ(w.show.curPage->scenes.size(), before);
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(pages.log.isEmpty());
    EXPECT_FALSE(w.show.mainWndFlags.modified);
}
