// Editing the crossfade lists: drops from a page grid, moves inside a list, the Check,
// Remove, Time and Import actions, cell edits, Invert and the selection the Delete key
// follows, idle and during a crossfade.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTime>

#include <gtest/gtest.h>

#include "live/FadingButtonsWnd.h"
#include "live/TimeFadeDlg.h"
#include "mainwindow/DravikKeys.h"
#include "playback/EffectScene.h"
#include "show/FadingButton.h"
#include "support/windows/FadingKit.h"
#include "widgets/ComboFadeDelegate.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/OBBoxHook.h"
#include "widgets/TimeBoxDelegate.h"

namespace {

// The pages window's grid as the lists see it: its current scene and its effects tab.
class CGridStub : public IPageWnd
{
public:
    // The calls that would change the page window do nothing. The lists ask this stub just for the
    // current scene and for the effects tab, and a test sets both answers through the fields.
    void StartPlayingScene(CPage*, CScene*) override {}
    void StopPlayingScene(CPage*, CScene*) override {}
    void Update() override {}
    void UpdateSelection(bool) override {}
    CScene* GetCurScene() const override { return current; }
    bool IsEffectMode() const override { return effects; }
    CScene* current = nullptr;
    bool effects = false;
};

class FadingEditTest : public FadingWindowTest
{
protected:
    void SetUp() override
    {
        FadingWindowTest::SetUp();
        show.links.pageWnd = &grid;
    }
    void TearDown() override
    {
        SetOBBoxHook(nullptr);
        // The grid is a member of this class and goes before the base's show, so the link is
        // cleared first.
        show.links.pageWnd = nullptr;
        FadingWindowTest::TearDown();
    }
    // Data dropped on a list's viewport; whether the list took it.
    static bool Drop(CFadingSceneList* list, const char* format)
    {
        QMimeData mime;
        mime.setData(QLatin1String(format), QByteArray());
        QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &enter);
        QDropEvent drop(QPointF(10, 10), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &drop);
        return enter.isAccepted() && drop.isAccepted();
    }
    // Selects the rows of the scenes (and nothing else) in a list.
    static void Select(CFadingSceneList* list, const QList<CScene*>& scenes)
    {
        list->clearSelection();
        for (int row = 0; row < list->EntryCount(); ++row)
            if (scenes.contains(list->SceneAt(row)))
                list->selectionModel()->select(list->model()->index(row, CFadingSceneList::COL_NAME),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QList<CScene*> Rows(const CFadingSceneList* list) const
    {
        QList<CScene*> rows;
        for (int row = 0; row < list->EntryCount(); ++row)
            rows << list->SceneAt(row);
        return rows;
    }
    // Puts a new scene on one side, with no delay and a fade of 1000.
    CScene* Listed(const QString& name, bool checked, bool in = false)
    {
        // The stored row becomes the scene's index in the page, so scenes made in turn are listed
        // in that order. Numbers may have gaps when a scene in between is on the other side.
        CScene* scene = AddScene(name, false);
        in ? ListIn(scene, 0, 1000, checked) : ListOut(scene, 0, 1000, checked);
        (in ? scene->fadeInId : scene->fadeOutId) = page->scenes.size() - 1;
        return scene;
    }
    CGridStub grid;
};

TEST_F(FadingEditTest, DropsFromThePageGrid)
{
    CScene* a = Listed("A", false);
    CScene* b = AddScene("B", false);
    wnd->UpdateShow();
    CFadingSceneList* out = wnd->OutList();
    QSignalSpy checked(out, &CFadingSceneList::sceneChecked);
    // This is the scene that gets dropped; the data itself names none.
    grid.current = b;
    EXPECT_TRUE(Drop(out, "ob-scenebut"));
    EXPECT_EQ(Rows(out), QList<CScene*>({a, b}));
    EXPECT_TRUE(b->fadeOutList && b->checkOutList);
    // The new row goes to the end, after A in row 0, and the signal reports that same row together
    // with its check.
    EXPECT_EQ(b->fadeOutId, 1);
    ASSERT_EQ(checked.size(), 1);
    EXPECT_EQ(checked.at(0), QVariantList({1, true}));
    EXPECT_EQ(host.modified, 1);

    // Already listed, or an effect scene: nothing.
    CEffectScene* effect = new CEffectScene(QStringLiteral("FX"));
    // Added to the show's effect scenes, so that the list can tell it from an ordinary scene.
    show.effectScenes.append(effect);
    for (CScene* refused : {static_cast<CScene*>(a), static_cast<CScene*>(effect)}) {
        grid.current = refused;
        // The result is not checked: what counts is that the rows and the number of changes stay
        // as they were.
        Drop(out, "ob-scenebut");
    }
    EXPECT_EQ(out->EntryCount(), 2);
    EXPECT_EQ(host.modified, 1);
    // Other data is refused.
    EXPECT_FALSE(Drop(out, "text/plain"));
}

TEST_F(FadingEditTest, RowsMoveInsideTheirListOnly)
{
    CScene* a = Listed("A", true);
    CScene* b = Listed("B", false);
    CScene* c = Listed("C", true);
    wnd->UpdateShow();
    CFadingSceneList* out = wnd->OutList();
    // The first number is the row moved, the second its target. The same row gives false and must
    // not mark the show as changed.
    EXPECT_FALSE(out->MoveEntry(2, 2)) << "dropped on itself";
    EXPECT_EQ(host.modified, 0);
    ASSERT_TRUE(out->MoveEntry(2, 0));
    EXPECT_EQ(Rows(out), QList<CScene*>({c, a, b}));
    // The stored rows are numbered anew for the whole list, not just for the moved scene: c from 2
    // to 0, a from 0 to 1, b from 1 to 2.
    EXPECT_EQ(QList<int>({c->fadeOutId, a->fadeOutId, b->fadeOutId}), QList<int>({0, 1, 2}));
    // The checks travel with their scenes: c was checked and is now in row 0, b was not and is now
    // in row 2.
    EXPECT_TRUE(out->CheckBoxAt(0)->isChecked());
    EXPECT_FALSE(out->CheckBoxAt(2)->isChecked());
    // The boxes name their new rows: a click on the moved one acts on it.
    out->CheckBoxAt(0)->setChecked(false);
    EXPECT_FALSE(c->checkOutList);
    EXPECT_TRUE(a->checkOutList);
    // A row of one list dragged onto the other is refused there.
    EXPECT_FALSE(Drop(wnd->InList(), "ob-fadingrow"));
    EXPECT_EQ(wnd->InList()->EntryCount(), 0);
}

TEST_F(FadingEditTest, CheckRemoveAndTime)
{
    CScene* a = Listed("A", true);
    CScene* b = Listed("B", false);
    CScene* c = Listed("C", false);
    CScene* d = Listed("D", true);
    auto* button = new CFadingButton(QStringLiteral("F"));
    // Two of the listed scenes are also in a fading button, each with its page. Removing b later
    // must take out one pair and leave that of d.
    button->outPages = {page, page};
    button->outScenes = {b, d};
    show.fadingButtons.append(button);
    wnd->UpdateShow();
    CFadingSceneList* out = wnd->OutList();

    Select(out, {a, b, c});
    // 5 stands for the out list and 4 for the in list; the Delete key goes by this number.
    EXPECT_EQ(lastSelectedArea, 5);
    EXPECT_TRUE(wnd->CheckAction(0)->isEnabled());
    // The selection is mixed, with a checked and the others not, and is unchecked as a whole. With
    // none checked, the next trigger checks them all.
    wnd->CheckAction(0)->trigger();
    EXPECT_FALSE(a->checkOutList || b->checkOutList || c->checkOutList);
    Select(out, {a, b, c});
    wnd->CheckAction(0)->trigger();
    EXPECT_TRUE(a->checkOutList && b->checkOutList && c->checkOutList);
    EXPECT_TRUE(out->CheckBoxAt(1)->isChecked());

    // The dialog's two times go to every selected scene; Cancel leaves them.
    Select(out, {b, c});
    // Runs in place of the user while the action waits for the dialog. The ASSERT inside leaves
    // this lambda, not the test.
    SetOBBoxHook([](QDialog* box, const COBBoxInfo& info) {
        EXPECT_EQ(info.title, QStringLiteral("Fade time"));
        auto* dlg = qobject_cast<CTimeFadeDlg*>(box);
        ASSERT_TRUE(dlg);
        EXPECT_EQ(dlg->Fade(), 1000) << "filled from the first";
        dlg->DelayEdit()->setTime(250);
        dlg->FadeEdit()->setTime(4500);
        dlg->accept();
    });
    wnd->TimeAction(0)->trigger();
    EXPECT_EQ(QList<int>({b->delayOutTime, b->customFadeOutTime, c->delayOutTime, c->customFadeOutTime}),
              QList<int>({250, 4500, 250, 4500}));
    EXPECT_EQ(a->customFadeOutTime, 1000);
    // The cell must show the new time too: 4500 ms is 4 s and 500 ms. Row 2 is c, the second of
    // the selected scenes.
    EXPECT_EQ(out->item(2, CFadingSceneList::COL_FADE)->text(), QStringLiteral("00m 04s 500"));
    Select(out, {a});
    // Changes a time before it cancels, so that an edit kept in spite of the cancel would show.
    SetOBBoxHook([](QDialog* box, const COBBoxInfo&) {
        qobject_cast<CTimeFadeDlg*>(box)->FadeEdit()->setTime(9000);
        box->reject();
    });
    wnd->TimeAction(0)->trigger();
    EXPECT_EQ(a->customFadeOutTime, 1000);

    // Remove: out of the list and of every fading button, the rows renumbered.
    Select(out, {b});
    wnd->RemoveAction(0)->trigger();
    EXPECT_EQ(Rows(out), QList<CScene*>({a, c, d}));
    EXPECT_FALSE(b->fadeOutList);
    EXPECT_EQ(b->fadeOutId, -1);
    // d moves up from row 3 to row 2 once b is gone.
    EXPECT_EQ(d->fadeOutId, 2);
    EXPECT_EQ(button->outScenes, QList<CScene*>({d}));
    EXPECT_EQ(button->outPages.size(), 1);
}

TEST_F(FadingEditTest, CellEditsWriteTheScene)
{
    CScene* a = Listed("A", true, true);
    wnd->UpdateShow();
    CFadingSceneList* in = wnd->InList();
    // The delegates' signals carry a value but no row, so the current row decides which scene is
    // written.
    in->setCurrentCell(0, CFadingSceneList::COL_DELAY);
    emit in->DelayDelegate()->timeChanged(QTime(0, 1, 2, 30));
    // 1 min 2 s 30 ms is 62 * 1000 + 30 = 62030 ms.
    EXPECT_EQ(a->delayInTime, 62030);
    emit in->FadeDelegate()->timeChanged(QTime(0, 0, 3, 0));
    EXPECT_EQ(a->customFadeInTime, 3000);
    // Entry 1 of the combo turns the dynamic fade on, entry 0 turns it off.
    emit in->TypeDelegate()->comboChanged(1);
    EXPECT_TRUE(a->dynamicFadeIn);
    emit in->TypeDelegate()->comboChanged(0);
    EXPECT_FALSE(a->dynamicFadeIn);
    EXPECT_EQ(a->delayOutTime, 0) << "the other side stays";
    // Four edits, each counted once: the two times and the two changes of type.
    EXPECT_EQ(host.modified, 4);
    // Without a current row nothing changes.
    in->setCurrentCell(-1, -1);
    emit in->DelayDelegate()->timeChanged(QTime(0, 0, 1, 0));
    EXPECT_EQ(a->delayInTime, 62030);
}

TEST_F(FadingEditTest, ImportAndInvert)
{
    CScene* a = Listed("A", true);
    CScene* b = AddScene("B", false);
    CScene* c = AddScene("C", false);
    wnd->UpdateShow();
    // While the effects tab is open the import adds nothing, so a stays the one row.
    grid.effects = true;
    wnd->ImportAction(0)->trigger();
    EXPECT_EQ(wnd->OutList()->EntryCount(), 1);
    grid.effects = false;
    // Takes the page's scenes that are not listed yet, after the existing rows and checked. A is
    // there already and is not added twice.
    wnd->ImportAction(0)->trigger();
    EXPECT_EQ(Rows(wnd->OutList()), QList<CScene*>({a, b, c}));
    EXPECT_TRUE(b->checkOutList && c->checkOutList);

    // Listed on both sides: the check changes side; one-sided scenes stay.
    ListIn(a, 0, 0, false);
    ListIn(b, 0, 0, false);
    // Gives b the opposite state to a: a is checked on the out side, b on the in side, and c is
    // listed on one side alone.
    b->checkOutList = false;
    b->checkInList = true;
    wnd->UpdateShow();
    QTest::mouseClick(wnd->InvertButton(), Qt::LeftButton);
    EXPECT_TRUE(!a->checkOutList && a->checkInList);
    EXPECT_TRUE(b->checkOutList && !b->checkInList);
    EXPECT_TRUE(c->checkOutList);
    // After the swap a has the only check on the in side, so this box is its own and shows that
    // the list was redrawn.
    EXPECT_TRUE(wnd->InList()->CheckBoxAt(0)->isChecked());
}

TEST_F(FadingEditTest, SelectionNamesTheListForTheDeleteKey)
{
    CScene* a = Listed("A", true);
    CScene* b = Listed("B", true, true);
    wnd->UpdateShow();
    Select(wnd->InList(), {b});
    EXPECT_EQ(lastSelectedArea, 4);
    Select(wnd->OutList(), {a});
    EXPECT_EQ(lastSelectedArea, 5);
    // The in list keeps its selection although the out list was selected last, so DelIn finds b
    // there and leaves the out list alone.
    static_cast<IFadingInput*>(wnd.get())->DelIn();
    EXPECT_EQ(wnd->InList()->EntryCount(), 0);
    EXPECT_EQ(wnd->OutList()->EntryCount(), 1);
}

TEST_F(FadingEditTest, ASelectionMadeBeforeACrossfadeActsOnTheListsOnly)
{
    // Gets no stored row, unlike b, which Listed numbers.
    CScene* a = AddScene("A", true);
    ListOut(a, 0, 4000);
    CScene* b = Listed("B", true);
    wnd->UpdateShow();
    // Selected before Play, because the list is disabled while the crossfade runs and its
    // selection changes are then ignored.
    Select(wnd->OutList(), {a, b});
    wnd->Play();
    ASSERT_TRUE(wnd->IsFading());
    EXPECT_FALSE(wnd->OutList()->isEnabled());
    // Selection changes are ignored while it runs; the earlier selection stays.
    wnd->OutList()->clearSelection();
    EXPECT_EQ(wnd->SelectedScenes(0), QList<CScene*>({b, a})) << "a, without a stored row, comes after b";
    wnd->CheckAction(0)->trigger();
    EXPECT_FALSE(a->checkOutList || b->checkOutList);
    EXPECT_EQ(wnd->FadeOutScenes(), QList<CScene*>({a})) << "the running crossfade keeps its scenes";
    // Empties the list under the running crossfade, which still has to reach its end and stop a.
    wnd->RemoveAction(0)->trigger();
    EXPECT_EQ(wnd->OutList()->EntryCount(), 0);
    Tick(200);
    EXPECT_FALSE(wnd->IsFading());
    EXPECT_FALSE(Plays(a));
}

} // namespace
