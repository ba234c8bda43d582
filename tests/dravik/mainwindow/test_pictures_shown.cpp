// No built window shows a numbered placeholder of the skins' sheets, in any of the four
// skins: the main window with its tool bar, tool tabs and menus, the page grid with playing,
// idle and trigger buttons carrying every mark, its context menus, the live options window
// and every page of the options dialog (OB_PICTURES_DIR=folder keeps their grabs).

#include <QMenuBar>
#include <QTest>

#include "frame/OBOem.h"
#include "options/OptionsDlg.h"
#include "options/OptionsList.h"
#include "pages/ContextMenu.h"
#include "pages/LiveOptWnd.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/TriggerButton.h"
#include "support/SceneKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/OBBoxHook.h"

namespace {

class PicturesShown : public DravikWindowTest, public ::testing::WithParamInterface<int>
{
protected:
    void TearDown() override
    {
        SetOBMenuHook(nullptr);
        DravikWindowTest::TearDown();
        _OEM_SKIN_ = m_skin;
    }

    CScene* AddScene(CPage* page, const QString& name, int column, int row)
    {
        CScene* scene = page->AddScene(name, false);
        CSceneKit::AddStep(*scene, {});
        scene->UpdateLen();
        scene->column = column;
        scene->row = row;
        return scene;
    }
    // A scene button with every mark the grid draws: beat mode, fades, priority, loops,
    // jump mode, and a trigger bound to a key, MIDI, DMX and the stand-alone inputs.
    void MarkEverything(CScene* scene, int jumpMode)
    {
        scene->fadeInTime = 500;
        scene->fadeOutTime = 500;
        scene->beatMode = 1;
        scene->jumpMode = jumpMode;
        scene->priority = jumpMode % 2;
        scene->loops = 3;
        scene->trigger.strShortCut = QStringLiteral("A");
        scene->trigger.midiTrigger.eType = 1;
        scene->trigger.dmxTrigger.nMode = 1;
        scene->trigger.ucSaButton = 2;
        scene->trigger.ucSaRemote = 1;
        scene->trigger.ucSaContact = 1;
    }
    void Look(QWidget* widget, const QString& where) { scan.Widget(widget, where); }

    CPlaceholderScan scan;

private:
    int m_skin = _OEM_SKIN_;
};

} // namespace

TEST_P(PicturesShown, NoBuiltWindowShowsAPlaceholder)
{
    _OEM_SKIN_ = GetParam();
    Dravik& w = StartedDriven();
    ASSERT_EQ(w.skinManager.m_iSkin, GetParam());

    CPageWnd* grid = w.pPagesWnd->pPageWnd;
    CPage* page = w.show.AddPage(QStringLiteral("Pictures"));
    AddScene(page, QStringLiteral("Playing"), 0, 0);
    for (int jump = 0; jump < 4; ++jump)
        MarkEverything(AddScene(page, QStringLiteral("Marks %1").arg(jump), 1 + jump % 3, jump / 3), jump);
    CTriggerButton* startStop = page->AddTriggerButton(QStringLiteral("Go"));
    startStop->column = 2;
    startStop->row = 1;
    startStop->mode = CTriggerButton::MODE_START_STOP;
    startStop->timeTrigger.bStart = true;
    startStop->trigger.strShortCut = QStringLiteral("F10");
    CTriggerButton* onOff = page->AddTriggerButton(QStringLiteral("Lit"));
    onOff->column = 3;
    onOff->row = 1;
    onOff->mode = CTriggerButton::MODE_ON_OFF;
    page->litOnOffButtons << 1;
    w.resize(1100, 760);
    grid->resize(720, 400);
    grid->SetCurPage(page);
    grid->listPlaying = {0};
    grid->UpdateBackground();
    Look(&w, QStringLiteral("main"));
    Look(grid, QStringLiteral("grid"));

    SetOBMenuHook([this](QMenu* menu, const QPoint&) -> QAction* {
        Look(menu, QStringLiteral("menu-%1").arg(menu->actions().size()));
        return nullptr;
    });
    grid->ShowSceneMenu(1, QPoint());
    grid->ShowTriggerMenu(0, QPoint());
    for (QMenu* menu : w.menuBar()->findChildren<QMenu*>())
        Look(menu, QStringLiteral("menubar-%1").arg(menu->title()));

    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->listLiveOptRects.at(0).center());
    auto* live = dynamic_cast<CLiveOptWnd*>(grid->pLiveOptWnd);
    ASSERT_NE(live, nullptr);
    Look(live, QStringLiteral("live-options"));

    int pages = 0;
    SetOBBoxHook([this, &pages](QDialog* box, const COBBoxInfo&) {
        if (auto* dlg = qobject_cast<COptionsDlg*>(box)) {
            for (int i = 0; i < COptionsDlg::NB_PAGES; ++i) {
                dlg->GetList()->setCurrentRow(i);
                QCoreApplication::processEvents();
                Look(dlg, QStringLiteral("options-%1").arg(i));
                ++pages;
            }
        }
        box->close();
    });
    w.actOptions->trigger();
    EXPECT_EQ(pages, COptionsDlg::NB_PAGES);

    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Skins, PicturesShown, ::testing::Values(1, 2, 3, 4));
