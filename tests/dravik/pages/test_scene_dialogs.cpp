// The add-scene, convert-effect and offset-scene dialogs, and the grid commands that run
// them, on a real show and grid: the dialogs are answered as a user would.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "effects/PresetEffect.h"
#include "frame/MainWndHost.h"
#include "frame/OBResources.h"
#include "frame/OBTranslate.h"
#include "pages/AddSceneDlg.h"
#include "pages/ConvertEffectDlg.h"
#include "pages/OffsetSceneDlg.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "show/Group.h"
#include "show/Page.h"
#include "support/EffectSceneKit.h"
#include "support/FakeShowLinks.h"
#include "support/TestUtil.h"
#include "support/windows/DravikKit.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/OBBoxHook.h"

namespace {

// A main window that answers the live-levels question and counts it.
class CLiveLevelsHost : public IMainWndHost
{
public:
    // Returns the preset answer and counts the call, so a test can tell a question that was never
    // put from one that was answered.
    bool AddLiveLevels() override
    {
        ++asked;
        return answer;
    }
    int asked = 0;
    bool answer = true;
};

// The range boxes as shown: "universe.address-universe.address", 1-based, "" for no value.
QString Range(QComboBox* us, QComboBox* as, QComboBox* ue, QComboBox* ae)
{
    // A box with no current entry gives an empty text, so four unset boxes read ".-." and only the
    // separators remain. Unset starts with ends at their first entry read ".-1.1".
    return QStringLiteral("%1.%2-%3.%4").arg(us->currentText(), as->currentText(), ue->currentText(), ae->currentText());
}
QString Source(const COffsetSceneDlg* d)
{
    return Range(d->pFromUnivStart, d->pFromAddrStart, d->pFromUnivEnd, d->pFromAddrEnd);
}
QString Target(const COffsetSceneDlg* d)
{
    return Range(d->pToUnivStart, d->pToAddrStart, d->pToUnivEnd, d->pToAddrEnd);
}
// Sets the target boxes from 1-based (universe, address) pairs.
void SetTarget(COffsetSceneDlg* d, int us, int as, int ue, int ae)
{
    // Box entries start at 1 and indexes at 0, so universe 2, address 24 becomes indexes 1 and 23.
    d->pToUnivStart->setCurrentIndex(us - 1);
    d->pToAddrStart->setCurrentIndex(as - 1);
    d->pToUnivEnd->setCurrentIndex(ue - 1);
    d->pToAddrEnd->setCurrentIndex(ae - 1);
}
QPushButton* OkButton(QWidget* dlg)
{
    // The dialog must contain a CCustomButtonBox, since the result of findChild is dereferenced
    // without a check.
    return dlg->findChild<CCustomButtonBox*>()->m_pOk;
}

} // namespace

// Each test gets a fresh show of 16 fixtures and a grid on it. Boxes go through a hook instead of
// waiting for a user: the hook notes each one in `boxes` and lets `answer` deal with it. Tests set
// the selection and iCurScene first, then run a grid command and look at the scenes, the dialog
// pointer and the noted boxes.
class SceneDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The resources must be registered first, because the translations are loaded from a
        // resource path. Language 0 gives the English texts that the tests compare with.
        InitOBResources();
        ASSERT_TRUE(COBTranslate::Init(QStringLiteral(":/Dravik/Resources/")));
        COBTranslate::SetLanguage(0);
        // Either way this is the show's first page, which is why the conversion tests can name it
        // as page 0.
        page = show.pages.isEmpty() ? show.AddPage("P1") : show.pages.first();
        show.curPage = page;
        grid = std::make_unique<CPageWnd>(show, nullptr);
        // The minimum goes first, because Qt would otherwise hold the resize to any larger minimum
        // size of the grid.
        grid->setMinimumSize(0, 0);
        grid->resize(700, 400);
        oldHost = pMainWndHost;
        pMainWndHost = &host;
        // Each box is noted as "title|text", for example "Error|Invalid parameters" or "Effect|"
        // when there is no text. With no `answer` set the box is just closed. The test is read at
        // the time of each box, so `answer` may change between two commands.
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            if (answer)
                answer(box);
            else
                box->close();
        });
    }
    void TearDown() override
    {
        // The grid goes first, while the show, the host and the hook are still in place. The host
        // pointer and the hook outlive the test object they refer to, so both must be put back
        // here.
        grid.reset();
        pMainWndHost = oldHost;
        SetOBBoxHook(nullptr);
    }
    // A scene whose one step holds fixtures first..last (1-based) at `level`.
    CScene* AddScene(const QString& name, int first, int last, int level)
    {
        // Fixtures outside first..last get no record in the step, so the source range of the
        // offset dialog follows from these two numbers alone.
        CScene* scene = page->AddScene(name, false);
        auto* step = CSceneKit::AddStep(*scene, {});
        for (int i = first; i <= last; ++i) {
            // Fixture numbers start at 1 and the list at 0. Each fixture has three channels, so
            // fixture n covers channels 3n-2 to 3n: fixture 8 has 22 to 24.
            CRecordRef record = step->AddRecord(kit.fixtures.at(i - 1));
            for (int c = 0; c < 3; ++c)
                record->SetLevel(c, static_cast<unsigned char>(level));
        }
        scene->UpdateLen();
        return scene;
    }
    // "Duplicate to fixtures" of scene i, as the menu runs it.
    COffsetSceneDlg* OpenOffset(int i)
    {
        // OnOffsetScene takes no argument and works on iCurScene, so that must be set first. The
        // dialog is not modal: the call returns with it still open, and the grid keeps the
        // pointer.
        grid->iCurScene = i;
        grid->OnOffsetScene();
        return grid->pOffsetSceneDlg;
    }

    // The order of these members matters. `show` refers into `kit`, and `fake` and the grid are
    // built on `show`, so `kit` must be made first and destroyed last.
    CEffectSceneKit kit{16};
    CShow& show = kit.show();
    CFakeShowLinks fake{show};
    CPage* page = nullptr;
    std::unique_ptr<CPageWnd> grid;
    CLiveLevelsHost host;
    IMainWndHost* oldHost = nullptr;
    QStringList boxes;
    std::function<void(QDialog*)> answer;
};

TEST_F(SceneDialogsTest, AddSceneDialogForANewSceneOrACopy)
{
    // Four existing scenes lead to the proposed name "Scene 5" below.
    for (int i = 1; i <= 4; ++i)
        AddScene(QStringLiteral("S%1").arg(i), 1, 1, 10);
    CAddSceneDlg added(nullptr, nullptr);
    EXPECT_EQ(added.windowTitle(), "Add a new scene");
    EXPECT_EQ(added.pEditName->text(), "Scene 5");
    // isHidden is used because the dialog has not been shown: isVisible would be false for every
    // box in it, whether or not the dialog had hidden it.
    EXPECT_FALSE(added.pCheckLiveLevels->isHidden());
    EXPECT_FALSE(added.pCheckLiveLevels->isChecked());
    EXPECT_EQ(added.size(), QSize(260, 90));

    CAddSceneDlg copy(page->scenes.at(2), nullptr);
    EXPECT_EQ(copy.pEditName->text(), "S3");
    EXPECT_TRUE(copy.pCheckLiveLevels->isHidden());
    EXPECT_EQ(copy.size(), QSize(260, 70));

    // Return accepts, Escape rejects, the OK and Cancel pictures likewise.
    const struct {
        // Each act runs on its own new dialog, so the result of one case cannot carry over to the
        // next.
        std::function<void(CAddSceneDlg&)> act;
        int result;
    } cases[] = {
        {[](CAddSceneDlg& d) { QTest::keyClick(d.pEditName, Qt::Key_Return); }, QDialog::Accepted},
        {[](CAddSceneDlg& d) { QTest::keyClick(d.pEditName, Qt::Key_Escape); }, QDialog::Rejected},
        {[](CAddSceneDlg& d) { OkButton(&d)->pressed(); }, QDialog::Accepted},
        {[](CAddSceneDlg& d) { d.findChild<CCustomButtonBox*>()->m_pCancel->pressed(); }, QDialog::Rejected},
    };
    for (const auto& c : cases) {
        CAddSceneDlg dlg(nullptr, nullptr);
        dlg.show();
        c.act(dlg);
        EXPECT_EQ(dlg.result(), c.result);
    }
}

TEST_F(SceneDialogsTest, ConvertDialogBoxes)
{
    CConvertEffectDlg none(false, false, nullptr);
    EXPECT_EQ(none.windowTitle(), "Effect");
    EXPECT_FALSE(none.pCheckLiveLevels->isEnabled());
    EXPECT_FALSE(none.pCheckStaticLevels->isEnabled());
    EXPECT_EQ(none.size(), QSize(260, 140));
    CConvertEffectDlg dlg(true, true, nullptr);
    EXPECT_TRUE(dlg.pCheckLiveLevels->isEnabled());
    EXPECT_TRUE(dlg.pCheckStaticLevels->isEnabled());
    dlg.show();
    // The two "all" boxes exclude each other but may both be off. The second click checks
    // "selected" and clears "playing", and the third turns that round.
    QTest::mouseClick(dlg.pCheckAllPlaying, Qt::LeftButton);
    QTest::mouseClick(dlg.pCheckAllSelected, Qt::LeftButton);
    EXPECT_FALSE(dlg.pCheckAllPlaying->isChecked());
    EXPECT_TRUE(dlg.pCheckAllSelected->isChecked());
    QTest::mouseClick(dlg.pCheckAllPlaying, Qt::LeftButton);
    EXPECT_TRUE(dlg.pCheckAllPlaying->isChecked());
    EXPECT_FALSE(dlg.pCheckAllSelected->isChecked());
    // Unchecking one leaves the other alone.
    QTest::mouseClick(dlg.pCheckAllPlaying, Qt::LeftButton);
    EXPECT_FALSE(dlg.pCheckAllPlaying->isChecked());
    EXPECT_FALSE(dlg.pCheckAllSelected->isChecked());
}

TEST_F(SceneDialogsTest, OffsetCopiesTheLevelsToTheSelectedFixtures)
{
    // Fixtures 1-8 are channels 1-24 of universe 1, fixtures 9-16 channels 25-48.
    CScene* scene = AddScene("S", 1, 8, 200);
    grid->SetCurPage(page);
    // The selection comes before the command, because the target boxes are filled from it when the
    // dialog opens.
    kit.SelectRange(9, 16);
    COffsetSceneDlg* dlg = OpenOffset(0);
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->windowTitle(), "Steps");
    EXPECT_EQ(dlg->size(), QSize(300, 340));
    EXPECT_EQ(Source(dlg), "1.1-1.24");
    EXPECT_EQ(Target(dlg), "1.25-1.48");

    // A second "Duplicate to fixtures" while it is open does nothing.
    EXPECT_EQ(OpenOffset(0), dlg);

    // `dlg` must not be used once the dialog is deleted. The QPointer becomes null at that moment
    // and so shows whether the deletion took place.
    QPointer<COffsetSceneDlg> guard(dlg);
    QTest::mouseClick(OkButton(dlg), Qt::LeftButton);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(grid->pOffsetSceneDlg, nullptr);
    ASSERT_EQ(page->scenes.size(), 2);
    CScene* copy = page->scenes.last();
    EXPECT_EQ(copy->name, "S");
    ASSERT_EQ(copy->steps.size(), 1);
    EXPECT_EQ(CSceneKit::Levels(copy->steps.first()->GetFixtLevels(kit.fixtures.at(8))), (QList<int>{200, 200, 200}));
    // The copy holds the target fixtures only; fixture 1 belongs to the source range and has no
    // levels in it.
    EXPECT_EQ(copy->steps.first()->GetFixtLevels(kit.fixtures.at(0)), nullptr);
    EXPECT_EQ(scene->steps.first()->fixtLevels.size(), 8) << "the source stays as it was";
    EXPECT_GE(copy->column, 0) << "placed";
    EXPECT_TRUE(show.mainWndFlags.modified);
    // The grid drops its pointer at once, but the dialog object lives until its deferred delete is
    // handled. No event loop runs here, so those events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST_F(SceneDialogsTest, OffsetRefusesBadRangesAndStaysOpen)
{
    AddScene("S", 1, 8, 200);
    grid->SetCurPage(page);
    kit.SelectRange(9, 16);
    COffsetSceneDlg* dlg = OpenOffset(0);
    ASSERT_TRUE(dlg);
    // The source is 1.1-1.24. The valid case has to stay last, because accepting it ends the
    // dialog that the other cases reuse. Its target has 24 channels, as many as the source.
    const struct {
        int us, as, ue, ae;
        bool valid;
    } cases[] = {
        {1, 20, 1, 40, false},  // overlaps the source
        {1, 40, 1, 30, false},  // ends before it starts
        {2, 1, 1, 30, false},   // a later universe first
        {1, 24, 1, 30, false},  // shares the source's last channel
        {2, 1, 2, 24, true},
    };
    for (const auto& c : cases) {
        boxes.clear();
        SetTarget(dlg, c.us, c.as, c.ue, c.ae);
        // A new spy for each case counts from zero, so a refused case must show none and the valid
        // one exactly one.
        QSignalSpy accepted(dlg, &QDialog::accepted);
        QTest::keyClick(dlg, Qt::Key_Return);
        EXPECT_EQ(accepted.size(), c.valid ? 1 : 0) << c.as << "-" << c.ae;
        EXPECT_EQ(boxes, c.valid ? QStringList() : QStringList{"Error|Invalid parameters"}) << c.as << "-" << c.ae;
        if (!c.valid) {
            EXPECT_EQ(grid->pOffsetSceneDlg, dlg);
            EXPECT_TRUE(dlg->isVisible());
        }
    }
}

TEST_F(SceneDialogsTest, OffsetTargetFollowsTheSelection)
{
    AddScene("S", 1, 2, 200);
    grid->SetCurPage(page);
    kit.SelectNone();
    COffsetSceneDlg* dlg = OpenOffset(0);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(Source(dlg), "1.1-1.6");
    EXPECT_EQ(Target(dlg), ".-.");
    kit.SelectRange(3, 4);
    // Changing the selection is not enough in this test: the open dialog gets it through the
    // grid's UpdateSelection. Fixtures 3 and 4 then give channels 7 to 12.
    grid->UpdateSelection(true);
    EXPECT_EQ(Target(dlg), "1.7-1.12");
    kit.SelectNone();
    grid->UpdateSelection(true);
    EXPECT_EQ(Target(dlg), ".-.");
    dlg->OnOk();
    EXPECT_EQ(boxes, QStringList{"Error|Invalid parameters"});

    // A first step without fixtures: empty starts, ends at their first entry.
    CScene* empty = page->AddScene("E", false);
    CSceneKit::AddStep(*empty, {});
    // The open dialog must go first, since the command does nothing while one is open and would
    // leave the old scene's ranges in place.
    grid->OnOffsetSceneCancel();
    dlg = OpenOffset(1);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(Source(dlg), ".-1.1");
}

TEST_F(SceneDialogsTest, OffsetDialogEndsWithItsSceneOrACancel)
{
    CScene* scene = AddScene("S", 1, 2, 200);
    grid->SetCurPage(page);
    kit.SelectRange(9, 10);

    // Closed by its frame: a cancel.
    COffsetSceneDlg* dlg = OpenOffset(0);
    ASSERT_TRUE(dlg);
    dlg->close();
    EXPECT_EQ(grid->pOffsetSceneDlg, nullptr);

    // Its scene removed from the show: it closes and copies nothing.
    QPointer<COffsetSceneDlg> guard(OpenOffset(0));
    ASSERT_TRUE(guard);
    // The dialog works on this scene, so it has to end together with it, or OK would later copy a
    // scene that is gone.
    show.RemoveScene(scene, page, false);
    EXPECT_EQ(grid->pOffsetSceneDlg, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(page->scenes.isEmpty());

    // Its page removed with the scene.
    CPage* other = show.AddPage("P2");
    CScene* away = other->AddScene("Away", false);
    CSceneKit::AddStep(*away, {});
    grid->SetCurPage(other);
    guard = OpenOffset(0);
    ASSERT_TRUE(guard);
    ASSERT_TRUE(show.RemovePage(show.pages.indexOf(other)));
    EXPECT_EQ(grid->pOffsetSceneDlg, nullptr);
    // The grid was showing the removed page, so it is moved to one that still exists before the
    // next part.
    grid->SetCurPage(page);

    // Its scene replaced by the editor's copy: the copy is offset.
    CScene* old = AddScene("Old", 1, 2, 200);
    dlg = OpenOffset(0);
    ASSERT_TRUE(dlg);
    auto* edited = new CScene(*old, true, true);
    edited->name = "Edited";
    // The show puts `edited` in the place of `old`, and the open dialog has to follow. `old` is
    // deleted before OK is clicked, so a pointer still kept to it would be read after its end.
    show.UpdateEditScene(old, edited);
    delete old;
    QTest::mouseClick(OkButton(dlg), Qt::LeftButton);
    ASSERT_EQ(page->scenes.size(), 2);
    EXPECT_EQ(page->scenes.last()->name, "Edited");
}

TEST_F(SceneDialogsTest, ConvertOneEffectWithoutDialog)
{
    CEffectScene* chase = kit.AddFx(CEffectSceneKit::Chase(500));
    CPage* second = show.AddPage("P2");
    // An effect plays on the fixtures selected when it starts, so each selection must come before
    // its StartPlaying.
    kit.SelectRange(1, 2);
    ASSERT_TRUE(show.StartPlaying(chase, -1, -1));
    kit.Tick();
    grid->SetEffectMode();
    // Universe and channel count from 0 here. A live level on a fixture of the effect leads to the
    // one question counted by the host, and its yes puts the 200 into the steps.
    show.SetLiveChannelValue(0, 3, 200, true);
    grid->iCurScene = 0;
    // The target page travels as an index in the action's data, so the slot is run by triggering
    // the action and not by a direct call.
    QAction entry(nullptr);
    entry.setData(show.pages.indexOf(second));
    QObject::connect(&entry, &QAction::triggered, grid.get(), &CPageWnd::OnConvEffectToScene);
    entry.trigger();
    EXPECT_TRUE(boxes.isEmpty()) << "no dialog with one effect playing";
    EXPECT_EQ(host.asked, 1);
    ASSERT_EQ(second->scenes.size(), 1);
    CScene* made = second->scenes.first();
    EXPECT_FALSE(made->IsEffect());
    EXPECT_EQ(made->steps.size(), kit.Copies(chase).first()->steps.size());
    EXPECT_EQ(made->column, -1);
    // The live level of channel 4 (fixture 2's red) went into every step.
    for (CStep* step : made->steps)
        EXPECT_EQ(CSceneKit::Levels(step->GetFixtLevels(kit.fixtures.at(1))).value(0), 200);
    EXPECT_TRUE(show.mainWndFlags.modified);

    // Not playing on the selection, or a page past the pages: nothing.
    kit.SelectRange(5, 6);
    entry.trigger();
    kit.SelectRange(1, 2);
    // The size of the list is one past the last valid page index.
    entry.setData(show.pages.size());
    entry.trigger();
    EXPECT_EQ(second->scenes.size(), 1);
    EXPECT_EQ(host.asked, 1);
}

TEST_F(SceneDialogsTest, ConvertSeveralEffectsThroughTheDialog)
{
    CEffectScene* a = kit.AddFx(CEffectSceneKit::Chase(500));
    CEffectScene* b = kit.AddFx(CEffectSceneKit::Chase(300));
    kit.SelectRange(1, 2);
    ASSERT_TRUE(show.StartPlaying(a, -1, -1));
    kit.SelectRange(3, 4);
    ASSERT_TRUE(show.StartPlaying(b, -1, -1));
    kit.Tick();
    ASSERT_EQ(show.playingEffects.size(), 2);
    grid->SetEffectMode();
    // In effect mode iCurScene is an index into the show's effects, not into a page's scenes.
    // Fixtures 3 and 4 are still selected, and `b` is the effect playing on them.
    grid->iCurScene = show.effectScenes.indexOf(b);
    QAction entry(nullptr);
    entry.setData(0);
    QObject::connect(&entry, &QAction::triggered, grid.get(), &CPageWnd::OnConvEffectToScene);

    // Cancel: nothing, not even a change.
    show.mainWndFlags.modified = false;
    answer = [](QDialog* box) { box->reject(); };
    entry.trigger();
    EXPECT_EQ(boxes, QStringList{"Effect|"});
    EXPECT_TRUE(page->scenes.isEmpty());
    EXPECT_FALSE(show.mainWndFlags.modified);

    // OK alone: the chosen effect only.
    answer = [](QDialog* box) { box->accept(); };
    entry.trigger();
    ASSERT_EQ(page->scenes.size(), 1);
    EXPECT_EQ(page->scenes.first()->name, b->name);
    // "Convert all playing effects": both, in the show's playing order.
    answer = [](QDialog* box) {
        auto* dlg = qobject_cast<CConvertEffectDlg*>(box);
        // An ASSERT inside the lambda only leaves the lambda; the test itself goes on after the
        // command returns.
        ASSERT_TRUE(dlg);
        EXPECT_FALSE(dlg->pCheckLiveLevels->isEnabled());
        EXPECT_FALSE(dlg->pCheckStaticLevels->isEnabled());
        QTest::mouseClick(dlg->pCheckAllPlaying, Qt::LeftButton);
        QTest::keyClick(dlg, Qt::Key_Return);
    };
    entry.trigger();
    // One scene from the plain OK plus two from this run, so the new ones are at 1 and 2.
    ASSERT_EQ(page->scenes.size(), 3);
    EXPECT_EQ(page->scenes.at(1)->name, show.playingEffects.at(0)->name);
    EXPECT_EQ(page->scenes.at(2)->name, show.playingEffects.at(1)->name);
    EXPECT_NE(page->scenes.at(1)->name, page->scenes.at(2)->name);
    EXPECT_EQ(host.asked, 0);
}

TEST_F(SceneDialogsTest, StaticLevelsOfAPlayingPresetGoIntoTheNewScenes)
{
    CFixtureProfile* rgbd = AddBuiltProfile(show, QStringLiteral("rgbd.dpf"), 1, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_RED);
        AddTestChannel(m, CHANNEL_GREEN);
        AddTestChannel(m, CHANNEL_BLUE);
        AddTestChannel(m, CHANNEL_DIMMER);
    });
    CFixture* f1 = kit.Patch(rgbd, 1, 0);
    // The first fixture takes four channels, 0 to 3, so the second starts at 4.
    CFixture* f2 = kit.Patch(rgbd, 1, 4);
    f1->selectedBeam.SelectAll();
    f2->selectedBeam.SelectAll();
    CEffectScene* chase = kit.AddFx(CEffectSceneKit::Chase(500));
    auto* preset = new CPresetEffect();
    preset->value = 50;
    preset->channelTypes = {CHANNEL_DIMMER};
    preset->channelIndexes = {-1};
    CEffectScene* dimmer = kit.AddFx(preset);
    // Both effects start on the same two fixtures, so the preset's dimmer level can go into the
    // steps made from the chase.
    show.curGroup->selectedFixtures = {f1, f2};
    ASSERT_TRUE(show.StartPlaying(chase, -1, -1));
    ASSERT_TRUE(show.StartPlaying(dimmer, -1, -1));
    kit.Tick();
    ASSERT_EQ(show.playingEffects.size(), 2);
    grid->SetEffectMode();
    grid->iCurScene = show.effectScenes.indexOf(chase);
    // The conversion does nothing for an effect that is not playing on the selection, so this is
    // checked before the command runs.
    ASSERT_TRUE(grid->listPlaying.contains(grid->iCurScene));

    answer = [](QDialog* box) {
        auto* dlg = qobject_cast<CConvertEffectDlg*>(box);
        ASSERT_TRUE(dlg);
        EXPECT_TRUE(dlg->pCheckStaticLevels->isEnabled());
        dlg->pCheckStaticLevels->setChecked(true);
        dlg->pCheckAllPlaying->setChecked(true);
        QTest::mouseClick(OkButton(dlg), Qt::LeftButton);
    };
    QAction entry(nullptr);
    entry.setData(0);
    QObject::connect(&entry, &QAction::triggered, grid.get(), &CPageWnd::OnConvEffectToScene);
    entry.trigger();
    ASSERT_EQ(page->scenes.size(), 1) << "the preset effect itself is not converted";
    CScene* made = page->scenes.first();
    EXPECT_EQ(made->name, chase->name);
    ASSERT_FALSE(made->steps.isEmpty());
    // The dimmer is the profile's fourth channel, index 3. The preset value 50 arrives as 127,
    // which is 50 * 255 / 100 = 127.5 without its fraction.
    for (CStep* step : made->steps)
        for (CFixture* f : {f1, f2})
            EXPECT_EQ(CSceneKit::Levels(step->GetFixtLevels(f)).value(3), 127);
}

class OffsetDialogNewProject : public DravikWindowTest
{
};

// Uses the whole main window, since a new project replaces the show's contents under a dialog that
// is still open.
TEST_F(OffsetDialogNewProject, ANewProjectClosesIt)
{
    Dravik& w = Started();
    CPageWnd* grid = w.pPagesWnd->pPageWnd;
    CPage* page = w.show.pages.first();
    CScene* scene = page->AddScene("S", false);
    CSceneKit::AddStep(*scene, {});
    grid->SetCurPage(page);
    grid->iCurScene = 0;
    grid->OnOffsetScene();
    QPointer<COffsetSceneDlg> dlg(grid->pOffsetSceneDlg);
    ASSERT_TRUE(dlg);
    // Adding a scene and a step may have marked the show as changed, so the flag is cleared and
    // New starts from an unmodified show.
    w.show.mainWndFlags.modified = false;
    w.New();
    // Lets pending events run, so that the dialog is really deleted before the QPointer is
    // checked.
    Flush();
    EXPECT_EQ(grid->pOffsetSceneDlg, nullptr);
    EXPECT_TRUE(dlg.isNull());
}
