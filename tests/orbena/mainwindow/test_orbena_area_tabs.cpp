// Orbena's area tabs on an offscreen window and a real show: adding an area from the
// add-area tab, removing one from its close button (its scenes moved or not), selecting an
// area or the programs, dragging over the tabs, their colour icons, and the cutting of a
// scene grown beyond 4096 steps into a chain.

#include <QComboBox>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabBar>
#include <QTest>

#include "engine/Scene.h"
#include "engine/Step.h"
#include "mainwindow/ScenesTabWidget.h"
#include "mainwindow/SelectAreaDlg.h"
#include "liveboard/ChannelsWnd.h"
#include "liveboard/PresetsWnd.h"
#include "scenes/ProgramsWnd.h"
#include "scenes/ScenesTableWnd.h"
#include "scenes/ScenesWnd.h"
#include "scenes/StepsWnd.h"
#include "standalone/SaAreasDlg.h"
#include "support/windows/DropKit.h"
#include "support/windows/OrbenaLayoutKit.h"
#include "support/windows/SliderKit.h"
#include "widgets/CustomButtonBox.h"

using orbena::CScene;

namespace {

class OrbenaAreaTabsTest : public OrbenaLayoutTest
{
protected:
    // A shown window whose show has `areas` areas (tabs made as a loaded show makes them).
    CLayoutOrbena& WithAreas(int areas)
    {
        CLayoutOrbena& w = Shown();
        while (w.show.areas.size() < areas)
            w.show.CreateArea();
        w.UpdateShow();
        QCoreApplication::processEvents();
        return w;
    }
    static CScene* AddScene(CLayoutOrbena& w, int area, const QString& name)
    {
        return w.show.AddScene(area, w.show.areas[area].size(), name);
    }
    void ClickTab(CLayoutOrbena& w, int index)
    {
        QTabBar* bar = w.pScenesTabWidget->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    }
    // Presses the close button of tab `index` with the pointer on it.
    void PressClose(CLayoutOrbena& w, int index)
    {
        QTabBar* bar = w.pScenesTabWidget->tabBar();
        QWidget* button = bar->tabButton(index, QTabBar::LeftSide);
        ASSERT_TRUE(button) << index;
        cursor.pos = button->mapToGlobal(button->rect().center());
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    // The question answered Yes (or No), the area dialog run by `dialog`; every box is
    // recorded as the kit records it. A box answered is not closed again (closing a
    // question box afterwards would turn its answer into No).
    void Answer(bool yes, std::function<void(orbena::CSelectAreaDlg*)> dialog = nullptr)
    {
        SetOBBoxHook([this, yes, dialog](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            if (auto* question = qobject_cast<QMessageBox*>(box))
                question->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            else if (auto* areas = qobject_cast<orbena::CSelectAreaDlg*>(box); areas && dialog)
                dialog(areas);
            if (box->isVisible())
                box->close();
        });
    }
    QStringList Texts(CLayoutOrbena& w) { return TabTexts(w.pScenesTabWidget); }
    static QImage Icon(CLayoutOrbena& w, int index)
    {
        return w.pScenesTabWidget->tabIcon(index).pixmap(14, 14).toImage().convertToFormat(QImage::Format_ARGB32);
    }

    CCursorRecorder cursor;
};

} // namespace

TEST_F(OrbenaAreaTabsTest, AddAreaTabMakesAreasUpToTheLimit)
{
    CLayoutOrbena& w = Shown();
    // The zone editings opened, by the scenes window each was opened from.
    QList<QWidget*> zoneEditings;
    boxAnswer = [&zoneEditings](QDialog* box, const COBBoxInfo&) {
        if (qobject_cast<CSaAreasDlg*>(box))
            zoneEditings << box->parentWidget();
    };
    EXPECT_EQ(Texts(w), QStringList({"Zone A", "", "Programs"}));
    ClickTab(w, 1);
    ASSERT_EQ(w.show.areas.size(), 2);
    // With two areas the add-area tab makes C, selects it and opens its zone editing.
    ClickTab(w, 2);
    ASSERT_EQ(w.show.areas.size(), 3);
    EXPECT_EQ(Texts(w), QStringList({"Zone A", "Zone B", "Zone C", "", "Programs"}));
    EXPECT_EQ(w.pScenesTabWidget->currentIndex(), 2);
    EXPECT_EQ(zoneEditings, QList<QWidget*>({w.pScenesWnds[1], w.pScenesWnds[2]}));
    EXPECT_EQ(w.show.mainWndFlags.curArea, 2);
    EXPECT_FALSE(w.show.mainWndFlags.modified);

    ClickTab(w, 3);
    ClickTab(w, 4);
    ASSERT_EQ(w.show.areas.size(), 5);
    EXPECT_EQ(Texts(w), QStringList({"Zone A", "Zone B", "Zone C", "Zone D", "Zone E", "Programs"}));
    EXPECT_FALSE(w.pAddAreaPage);
    // No tab leads to a sixth.
    for (int i = 0; i < w.pScenesTabWidget->count(); ++i)
        ClickTab(w, i);
    EXPECT_EQ(w.show.areas.size(), 5);
    EXPECT_EQ(w.pScenesTabWidget->count(), 6);

    // Removing one brings the add-area tab back before the programs, which stay last.
    Answer(true);
    PressClose(w, 2);
    EXPECT_EQ(w.show.areas.size(), 4);
    EXPECT_EQ(Texts(w), QStringList({"Zone A", "Zone B", "Zone C", "Zone D", "", "Programs"}));
    EXPECT_EQ(w.pScenesTabWidget->widget(4), w.pAddAreaPage);
    EXPECT_EQ(w.pScenesTabWidget->widget(5), w.pProgramsSplitter);
}

TEST_F(OrbenaAreaTabsTest, RemovingAnAreaRenumbersTheOthers)
{
    CLayoutOrbena& w = WithAreas(4);
    orbena::CScenesWnd* formerC = w.pScenesWnds[2];
    orbena::CScenesWnd* formerD = w.pScenesWnds[3];
    orbena::CStepsWnd* formerCSteps = w.pStepsWnds[2];
    w.pScenesTabWidget->setCurrentIndex(3);
    Answer(true);
    PressClose(w, 1);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], "Warning|Remove ?");
    EXPECT_EQ(w.show.areas.size(), 3);
    EXPECT_EQ(Texts(w), QStringList({"Zone A", "Zone B", "Zone C", "", "Programs"}));
    EXPECT_EQ(w.pScenesWnds[1], formerC);
    EXPECT_EQ(w.pScenesWnds[2], formerD);
    EXPECT_EQ(w.pStepsWnds[1], formerCSteps);
    EXPECT_FALSE(w.pScenesWnds[3]);
    EXPECT_EQ(formerC->Area(), 1);
    EXPECT_EQ(formerD->Area(), 2);
    EXPECT_EQ(formerCSteps->Area(), 1);
    // The engine reaches them under their new areas.
    EXPECT_EQ(w.show.links.scenesWnds[1], formerC);
    EXPECT_EQ(w.show.links.scenesWnds[2], formerD);
    EXPECT_EQ(w.show.links.stepsWnds[1], formerCSteps);
    EXPECT_FALSE(w.show.links.scenesWnds[3]);
    EXPECT_EQ(w.pScenesTabWidget->currentIndex(), 0);
    EXPECT_EQ(w.show.mainWndFlags.curArea, 0);
    EXPECT_TRUE(w.show.mainWndFlags.modified);
}

// A show with an area beyond the five tabs (as a project may bring): the removed tab's
// windows stay and show the next areas, the one not shown so far moving into the tabs.
TEST_F(OrbenaAreaTabsTest, AnAreaBeyondTheTabsMovesIntoThem)
{
    CLayoutOrbena& w = WithAreas(5);
    w.show.areas.append(QList<CScene*>());
    CScene* f1 = AddScene(w, 5, "F1");
    orbena::CScenesWnd* second = w.pScenesWnds[1];
    orbena::CScenesWnd* fifth = w.pScenesWnds[4];
    Answer(true);
    PressClose(w, 1);
    ASSERT_EQ(w.show.areas.size(), 5);
    EXPECT_EQ(Texts(w), QStringList({"Zone A", "Zone B", "Zone C", "Zone D", "Zone E", "Programs"}));
    EXPECT_EQ(w.pScenesWnds[1], second);
    EXPECT_EQ(w.pScenesWnds[4], fifth);
    EXPECT_EQ(fifth->Area(), 4);
    EXPECT_EQ(w.show.areas[4], QList<CScene*>({f1}));
    EXPECT_EQ(f1->area, 4);
    EXPECT_FALSE(w.pAddAreaPage);
}

TEST_F(OrbenaAreaTabsTest, NothingIsRemovedWhilePlayingFromTheLastAreaOrOnNo)
{
    const struct {
        const char* name;
        int areas;
        bool playing;
        bool yes;
        int boxes;
    } cases[] = {
        {"playing", 3, true, true, 0},
        {"one area", 1, false, true, 0},
        {"answered No", 3, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        CLayoutOrbena& w = WithAreas(c.areas);
        AddScene(w, 0, "S");
        const QStringList before = Texts(w);
        w.show.playing = c.playing;
        Answer(c.yes);
        PressClose(w, 0);
        w.show.playing = false;
        EXPECT_EQ(boxes.size(), c.boxes);
        EXPECT_EQ(w.show.areas.size(), c.areas);
        EXPECT_EQ(w.show.areas[0].size(), 1);
        EXPECT_EQ(Texts(w), before);
        EXPECT_FALSE(w.show.mainWndFlags.modified);
        window.reset();
    }
}

TEST_F(OrbenaAreaTabsTest, TheScenesOfARemovedAreaMoveWhereTheUserSays)
{
    // Accepted on "D": B's scenes follow D's, with D as their area, and D's window shows them.
    {
        CLayoutOrbena& w = WithAreas(4);
        CScene* d1 = AddScene(w, 3, "D1");
        CScene* b1 = AddScene(w, 1, "B1");
        CScene* b2 = AddScene(w, 1, "B2");
        orbena::CScenesWnd* d = w.pScenesWnds[3];
        QStringList listed;
        Answer(true, [&listed](orbena::CSelectAreaDlg* dlg) {
            for (int i = 0; i < dlg->pAreas->count(); ++i)
                listed << dlg->pAreas->itemText(i);
            dlg->pAreas->setCurrentIndex(2);
            dlg->pButtons->m_pOk->click();
        });
        PressClose(w, 1);
        EXPECT_EQ(listed, QStringList({"A", "C", "D"}));
        ASSERT_EQ(w.show.areas.size(), 3);
        EXPECT_EQ(w.show.areas[2], QList<CScene*>({d1, b1, b2}));
        for (CScene* scene : w.show.areas[2])
            EXPECT_EQ(scene->area, 2);
        EXPECT_EQ(w.pScenesWnds[2], d);
        // D's window lists them, its first row selected.
        QStringList rows;
        for (int row = 0; row < d->Table()->rowCount(); ++row)
            rows << d->Table()->item(row, orbena::CScenesWnd::COL_NAME)->text();
        EXPECT_EQ(rows, QStringList({"D1", "B1", "B2"}));
        EXPECT_EQ(d->Table()->currentRow(), 0);
        window.reset();
    }
    // Cancelled: they go with the area.
    {
        boxes.clear();
        CLayoutOrbena& w = WithAreas(3);
        AddScene(w, 1, "B1");
        CScene* c1 = AddScene(w, 2, "C1");
        bool asked = false;
        Answer(true, [&asked](orbena::CSelectAreaDlg* dlg) {
            asked = true;
            dlg->pButtons->m_pCancel->click();
        });
        PressClose(w, 1);
        EXPECT_TRUE(asked);
        ASSERT_EQ(w.show.areas.size(), 2);
        EXPECT_EQ(w.show.areas[1], QList<CScene*>({c1}));
        EXPECT_EQ(c1->area, 1);
        EXPECT_TRUE(w.show.areas[0].isEmpty());
    }
}

TEST(OrbenaSelectAreaDlg, SelectedAreaSkipsTheRemovedOne)
{
    const struct {
        int removed;
        int combo;
        int area;
    } cases[] = {{1, 0, 0}, {1, 1, 2}, {1, 2, 3}, {0, 0, 1}, {3, 2, 2}};
    for (const auto& c : cases) {
        orbena::CSelectAreaDlg dlg(c.removed, 4, nullptr);
        ASSERT_EQ(dlg.pAreas->count(), 3);
        dlg.pAreas->setCurrentIndex(c.combo);
        EXPECT_EQ(dlg.GetSelectedArea(), c.area) << c.removed << " " << c.combo;
    }
}

TEST_F(OrbenaAreaTabsTest, CloseButtonsAndDragsFindTheTabUnderThePointer)
{
    CLayoutOrbena& w = WithAreas(3);
    orbena::CScenesTabWidget* tabs = w.pScenesTabWidget;
    QSignalSpy removes(tabs, &orbena::CScenesTabWidget::removeTab);
    boxAnswer = [](QDialog* box, const COBBoxInfo&) { box->reject(); };
    PressClose(w, 2);
    ASSERT_EQ(removes.size(), 1);
    EXPECT_EQ(removes[0][0].toInt(), 2);
    // A press with no tab under the pointer.
    QWidget* button = tabs->tabBar()->tabButton(0, QTabBar::LeftSide);
    cursor.pos = tabs->mapToGlobal(QPoint(tabs->width() - 2, tabs->height() - 2));
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(removes.size(), 1);
    // The add-area and programs tabs have none.
    EXPECT_FALSE(tabs->tabBar()->tabButton(3, QTabBar::LeftSide));
    EXPECT_FALSE(tabs->tabBar()->tabButton(4, QTabBar::LeftSide));

    QMimeData mime;
    mime.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
    auto over = [tabs](int index) { return tabs->tabBar()->tabRect(index).center() + tabs->tabBar()->pos(); };
    EXPECT_FALSE(SendDragAndDrop(tabs, over(1), &mime));
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(w.show.mainWndFlags.curArea, 1);
    // Over the add-area tab while areas may be added: nothing is selected, none is made.
    SendDragAndDrop(tabs, over(3), &mime);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(w.show.areas.size(), 3);
    SendDragAndDrop(tabs, over(4), &mime);
    EXPECT_EQ(tabs->currentIndex(), 4);
    EXPECT_TRUE(w.show.mainWndFlags.programsMode);
}

TEST_F(OrbenaAreaTabsTest, CurrentTabChoosesProgramsOrArea)
{
    CLayoutOrbena& w = WithAreas(2);
    CRecordingChannelsWnd* channels = RecordChannels(w);
    CRecordingPresetsWnd* presets = RecordPresets(w);
    AddScene(w, 0, "A1");
    AddScene(w, 1, "B1");
    CScene* b2 = AddScene(w, 1, "B2");
    for (int area = 0; area < 2; ++area)
        w.pScenesWnds[area]->UpdateShow(area);
    CScene* program = w.show.AddProgram(0, QStringLiteral("P1"));
    w.pProgramsWnd->UpdateShow(0);
    // The scenes window of the tab taken makes its selected scene the current one; no
    // other area's window does.
    auto clear = [&w, channels, presets]() {
        presets->calls.clear();
        channels->calls.clear();
        w.show.curScene = nullptr;
    };
    clear();
    const int selections = w.selections;
    ClickTab(w, 3);
    EXPECT_TRUE(w.show.mainWndFlags.programsMode);
    // The programs window made its selected program the current one: its steps show on
    // the presets and its active channels are marked.
    EXPECT_EQ(presets->calls, QStringList({"ShowActivMode", "UpdateDmxLevels", "UpdateActivChannels"}));
    EXPECT_EQ(channels->calls, QStringList("ShowActivMode"));
    EXPECT_EQ(w.show.curScene, program);
    EXPECT_EQ(w.selections, selections + 1);

    clear();
    ClickTab(w, 1);
    EXPECT_FALSE(w.show.mainWndFlags.programsMode);
    EXPECT_EQ(w.show.mainWndFlags.curArea, 1);
    // The scene's selected step shows on the presets too.
    EXPECT_EQ(presets->calls, QStringList({"HideActivMode", "UpdateDmxLevels"}));
    EXPECT_EQ(channels->calls, QStringList("HideActivMode"));
    EXPECT_EQ(w.show.curScene, b2);
    EXPECT_EQ(w.selections, selections + 2);

    // While the tabs are rebuilt or a file is read the tabs' changes are not the user's.
    for (bool* flag : {&w.show.mainWndFlags.updating, &w.show.mainWndFlags.fileBusy}) {
        clear();
        *flag = true;
        ClickTab(w, 3);
        ClickTab(w, 2);
        *flag = false;
        EXPECT_FALSE(w.show.mainWndFlags.programsMode);
        EXPECT_EQ(w.show.mainWndFlags.curArea, 1);
        EXPECT_TRUE(presets->calls.isEmpty());
        EXPECT_EQ(w.show.areas.size(), 2);
        w.pScenesTabWidget->setCurrentIndex(1);
    }
}

TEST_F(OrbenaAreaTabsTest, ALanguageChangeKeepsTheCurrentScene)
{
    CLayoutOrbena& w = WithAreas(2);
    CScene* a1 = AddScene(w, 0, "A1");
    AddScene(w, 1, "B1");
    w.UpdateShow();
    ClickTab(w, 1);
    ClickTab(w, 0);
    ASSERT_EQ(w.show.curScene, a1);
    // Every area's window refills in the new language; B's, the last, does not take over.
    w.UpdateLanguage();
    EXPECT_EQ(w.show.curScene, a1);
}

TEST_F(OrbenaAreaTabsTest, ColourSquaresOfTheTabs)
{
    CLayoutOrbena& w = WithAreas(2);
    const QRgb programs = qRgb(200, 255, 200);
    const QRgb colours[] = {qRgb(200, 200, 255), qRgb(255, 200, 255), qRgb(255, 200, 200), qRgb(255, 255, 200),
                            qRgb(200, 255, 255)};
    auto square = [](const QImage& icon, QRgb fill) {
        return icon.size() == QSize(14, 14) && qAlpha(icon.pixel(0, 0)) == 0 && qAlpha(icon.pixel(1, 7)) == 0 &&
               icon.pixel(2, 2) == qRgb(0, 0, 0) && icon.pixel(13, 13) == qRgb(0, 0, 0) &&
               icon.pixel(2, 8) == qRgb(0, 0, 0) && icon.pixel(3, 3) == fill && icon.pixel(12, 12) == fill &&
               icon.pixel(7, 7) == fill;
    };
    for (int area = 0; area < 2; ++area)
        EXPECT_TRUE(square(Icon(w, area), colours[area])) << area;
    // The add-area tab keeps its picture; the programs tab behind it gets its square.
    EXPECT_EQ(w.pScenesTabWidget->tabIcon(2).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32),
              w.skinManager.m_listIcons16.value(30).toImage().convertToFormat(QImage::Format_ARGB32));
    EXPECT_FALSE(square(Icon(w, 2), programs));
    EXPECT_TRUE(square(Icon(w, 3), programs));

    ClickTab(w, 2);
    ClickTab(w, 3);
    ClickTab(w, 4);
    ASSERT_EQ(w.show.areas.size(), 5);
    for (int area = 0; area < 5; ++area)
        EXPECT_TRUE(square(Icon(w, area), colours[area])) << area;
}

// ---- Cutting a long scene ----

namespace {

class OrbenaSplitSceneTest : public OrbenaLayoutTest
{
protected:
    // A scene of `steps` steps of 10 ms each, the i-th fading in i ms (to tell them apart).
    static CScene* LongScene(QList<CScene*>& list, int pos, const QString& name, int area, bool program, int steps)
    {
        auto* scene = new CScene(name, area, program);
        for (int i = 0; i < steps; ++i) {
            auto* step = new orbena::CStep(scene, false);
            step->wait = 10;
            step->fade = i;
            scene->steps.append(step);
        }
        scene->UpdateLen();
        list.insert(pos, scene);
        return scene;
    }
    static QStringList Names(const QList<CScene*>& list)
    {
        QStringList names;
        for (const CScene* scene : list)
            names << scene->name;
        return names;
    }
};

} // namespace

TEST_F(OrbenaSplitSceneTest, AtMost4096StepsIsNotCut)
{
    CLayoutOrbena& w = Start();
    CScene* s = LongScene(w.show.areas[0], 0, "S", 0, false, 4096);
    EXPECT_FALSE(w.SplitScene(s));
    EXPECT_EQ(Names(w.show.areas[0]), QStringList({"S"}));
    EXPECT_EQ(s->steps.size(), 4096);
    EXPECT_EQ(s->jumpMode, 0);
}

TEST_F(OrbenaSplitSceneTest, PiecesOf4096StepsChainedInOrder)
{
    CLayoutOrbena& w = Start();
    w.show.AddScene(0, 0, QStringLiteral("P"));
    CScene* s = LongScene(w.show.areas[0], 1, "S", 0, false, 12288);
    w.show.AddScene(0, 2, QStringLiteral("Q"));
    w.show.curScene = nullptr;
    ASSERT_TRUE(w.SplitScene(s));
    const QList<CScene*>& list = w.show.areas[0];
    ASSERT_EQ(Names(list), QStringList({"P", "S", "S.1", "S.2", "Q"}));
    for (int k = 0; k < 3; ++k) {
        CScene* piece = list[1 + k];
        SCOPED_TRACE(k);
        ASSERT_EQ(piece->steps.size(), 4096);
        EXPECT_EQ(piece->steps.first()->fade, 4096 * k);
        EXPECT_EQ(piece->steps.last()->fade, 4096 * k + 4095);
        EXPECT_EQ(piece->area, 0);
        EXPECT_FALSE(piece->program);
        // The first step's hold, then each later step's fade and hold.
        int len = 10;
        for (int i = 1; i < 4096; ++i)
            len += 10 + 4096 * k + i;
        EXPECT_EQ(piece->len, len);
    }
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(list[1 + k]->loops, 1);
        EXPECT_EQ(list[1 + k]->jumpMode, 3);
        EXPECT_EQ(list[1 + k]->jumpScene, list[2 + k]);
        EXPECT_EQ(list[1 + k]->jumpIndex, 2 + k);
    }
    EXPECT_EQ(w.show.curScene, s);

    // 4097: 4096 and 1, the first jumping to the second after one pass.
    CScene* t = LongScene(w.show.areas[0], 5, "T", 0, false, 4097);
    ASSERT_TRUE(w.SplitScene(t));
    ASSERT_EQ(Names(list).mid(5), QStringList({"T", "T.1"}));
    EXPECT_EQ(t->steps.size(), 4096);
    EXPECT_EQ(list[6]->steps.size(), 1);
    EXPECT_EQ(t->loops, 1);
    EXPECT_EQ(t->jumpScene, list[6]);
    EXPECT_EQ(t->jumpIndex, 6);
}

// The last piece ends as the scene did: its loops and its jump (to the target's index after
// the pieces went in; a jump to the scene itself restarts the chain).
TEST_F(OrbenaSplitSceneTest, TheLastPieceKeepsTheScenesEnd)
{
    CLayoutOrbena& w = Start();
    QList<CScene*>& list = w.show.areas[0];
    CScene* s = LongScene(list, 0, "S", 0, false, 9000);
    CScene* target = w.show.AddScene(0, 1, QStringLiteral("T"));
    s->loops = 2;
    s->jumpMode = 3;
    s->jumpScene = target;
    s->jumpIndex = 1;
    ASSERT_TRUE(w.SplitScene(s));
    ASSERT_EQ(Names(list), QStringList({"S", "S.1", "S.2", "T"}));
    EXPECT_EQ(list[2]->loops, 2);
    EXPECT_EQ(list[2]->jumpMode, 3);
    EXPECT_EQ(list[2]->jumpScene, target);
    EXPECT_EQ(list[2]->jumpIndex, 3);
    EXPECT_EQ(list[2]->steps.size(), 9000 - 8192);

    const struct {
        const char* name;
        int mode;
        bool self;
    } ends[] = {{"stops", 0, false}, {"pauses", 1, false}, {"jumps to itself", 3, true}};
    for (const auto& e : ends) {
        SCOPED_TRACE(e.name);
        CScene* u = LongScene(list, list.size(), "U", 0, false, 4100);
        u->loops = 1;
        u->jumpMode = e.mode;
        u->jumpScene = e.self ? u : nullptr;
        u->jumpIndex = e.self ? list.size() - 1 : -1;
        const int at = list.size() - 1;
        ASSERT_TRUE(w.SplitScene(u));
        CScene* last = list[at + 1];
        EXPECT_EQ(last->loops, 1);
        EXPECT_EQ(last->jumpMode, e.mode);
        EXPECT_EQ(last->jumpScene, e.self ? u : nullptr);
        EXPECT_EQ(last->jumpIndex, e.self ? at : -1);
        // Out of the list for the next case.
        w.show.curScene = nullptr;
        while (list.size() > at)
            delete list.takeLast();
    }
}

TEST_F(OrbenaSplitSceneTest, InProgramModeThePiecesArePrograms)
{
    CLayoutOrbena& w = Start();
    w.show.mainWndFlags.programsMode = true;
    CScene* p = LongScene(w.show.programs, 0, "P", -1, true, 5000);
    w.show.AddScene(0, 0, QStringLiteral("A1"));
    ASSERT_TRUE(w.SplitScene(p));
    ASSERT_EQ(Names(w.show.programs), QStringList({"P", "P.1"}));
    EXPECT_TRUE(w.show.programs[1]->program);
    EXPECT_EQ(w.show.programs[1]->area, -1);
    EXPECT_EQ(Names(w.show.areas[0]), QStringList({"A1"}));
    EXPECT_EQ(w.show.curScene, p);
}
