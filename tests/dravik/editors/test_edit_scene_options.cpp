// The scene editor's option form on a real page: filled from the scene, written back by OK,
// what acts at once (loops, release list), the help boxes, and Cancel's change test.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "editors/ScenesListDlg.h"
#include "support/windows/EditSceneKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/TableCheckBox.h"

namespace {

// Drives the scene editor's option form through its own widgets, then reads the scene's fields.
// Three scenes stand on the page and all tests but one edit B, so A and C are what the jump and
// release choices offer. Open fills the form from a scene and hands back the same editor until it
// is reset. Message boxes collect in boxes, which a test clears before counting them, and answer
// decides how a dialog closes.
class EditSceneOptionsTest : public EditSceneTest
{
protected:
    CScene* a = nullptr;
    CScene* b = nullptr;
    CScene* c = nullptr;
    void SetUp() override
    {
        EditSceneTest::SetUp();
        a = AddScene(QStringLiteral("A"), {{0, 1000}});
        b = AddScene(QStringLiteral("B"), {{0, 1000}});
        c = AddScene(QStringLiteral("C"), {{0, 1000}});
    }
};

}  // namespace

TEST_F(EditSceneOptionsTest, TheFormRoundTrip)
{
    // Always loop: the jump is Stop and cannot be chosen; a stored Next is written back as Stop.
    b->loops = 0;
    b->jumpMode = CScene::JUMP_NEXT;
    b->priority = 0;
    b->releaseMode = 2;
    b->beatMode = 5;
    b->playInCurPage = false;
    CEditSceneWnd& w = Open(b);
    EXPECT_EQ(w.pJumpCombo->currentText(), "Stop");
    EXPECT_FALSE(w.pJumpCombo->isEnabled());
    // The three fixed entries come first, then the page's other scenes. B itself is left out, so 3
    // + 2 = 5.
    EXPECT_EQ(w.pJumpCombo->count(), 5);  // Stop, Pause, Next, A, C
    EXPECT_TRUE(w.pHtpRadio->isChecked());
    EXPECT_EQ(w.pReleaseCombo->currentText(), "Release Auto");
    EXPECT_EQ(w.pBeatCombo->currentText(), "Beat On/Off");
    // The box holds the opposite of playInCurPage: false shows it ticked, and unticking it below
    // makes OK write true.
    EXPECT_TRUE(w.pCurrentTabCheck->isChecked());
    EXPECT_EQ(w.pPasswordEdit->echoMode(), QLineEdit::Password);
    w.pLtpRadio->setChecked(true);
    w.pCurrentTabCheck->setChecked(false);
    w.pPasswordEdit->setText(QStringLiteral("Secret"));
    QTest::mouseClick(static_cast<QPushButton*>(w.pOkBtn), Qt::LeftButton);
    EXPECT_EQ(b->jumpMode, CScene::JUMP_STOP);
    EXPECT_EQ(b->priority, 1);
    EXPECT_TRUE(b->playInCurPage);
    EXPECT_EQ(b->password, "Secret");

    // Three loops, then the scene C.
    CEditSceneWnd& again = Open(b);
    // The index is the loop count itself, with 0 for endless looping, so moving from 0 to 3 frees
    // the jump choice again.
    again.pLoopCombo->setCurrentIndex(3);
    EXPECT_TRUE(again.pJumpCombo->isEnabled());
    again.pJumpCombo->setCurrentIndex(again.pJumpCombo->findText("C"));
    QTest::mouseClick(static_cast<QPushButton*>(again.pOkBtn), Qt::LeftButton);
    EXPECT_EQ(b->loops, 3);
    EXPECT_EQ(b->jumpMode, CScene::JUMP_SCENE);
    EXPECT_EQ(b->jumpScene, c);

    // A jump scene no longer on the page shows Stop and is written as mode 3 without scene.
    page->scenes.removeOne(c);
    CEditSceneWnd& gone = Open(b);
    EXPECT_EQ(gone.pJumpCombo->currentText(), "Stop");
    gone.pJumpCombo->setCurrentIndex(3);  // "A"
    // Renamed after it was chosen, the entry matches no scene on the page. Its index still lies
    // past Stop, Pause and Next, so OK keeps JUMP_SCENE but finds no scene to store.
    gone.pJumpCombo->setItemText(3, QStringLiteral("Missing"));
    QTest::mouseClick(static_cast<QPushButton*>(gone.pOkBtn), Qt::LeftButton);
    EXPECT_EQ(b->jumpMode, CScene::JUMP_SCENE);
    EXPECT_EQ(b->jumpScene, nullptr);
    page->scenes.append(c);
}

TEST_F(EditSceneOptionsTest, LoopsActAtOnce)
{
    // Only a first fade: one pass has no time to play, two have.
    CScene* fade = AddScene(QStringLiteral("Fade"), {{2000, 0}});
    fade->loops = 1;
    // The step fades for 2000 ms and holds for 0. A single pass leaves out its first fade and
    // lasts 0 ms; a second loop adds the 2000 ms. Open sets the Play button from this length.
    fade->UpdateLen();
    CEditSceneWnd& w = Open(fade);
    EXPECT_FALSE(w.pPlayBtn->isEnabled());
    w.pLoopCombo->setCurrentIndex(2);
    EXPECT_EQ(fade->loops, 2);
    EXPECT_TRUE(w.pPlayBtn->isEnabled());
    w.pLoopCombo->setCurrentIndex(0);
    EXPECT_FALSE(w.pJumpCombo->isEnabled());
    EXPECT_EQ(w.pJumpCombo->currentIndex(), 0);
}

TEST_F(EditSceneOptionsTest, TheReleaseListDialogEditsAtOnceAndCancelRestores)
{
    // Makes entry 4 the current one, so the picks below repeat the selection. QComboBox emits
    // activated even then, while currentIndexChanged would stay silent.
    b->releaseMode = 4;
    CEditSceneWnd& w = Open(b);
    QStringList rows;
    bool tick = true;
    // Stands in for the user in each dialog. It captures by reference, so the tick and answer set
    // before each emit steer the next run.
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        auto* dlg = qobject_cast<CScenesListDlg*>(box);
        ASSERT_NE(dlg, nullptr);
        rows.clear();
        for (int i = 0; i < dlg->pTable->rowCount(); ++i)
            rows << dlg->pTable->item(i, 0)->text();
        if (tick)  // C
            qobject_cast<CTableCheckBox*>(dlg->pTable->cellWidget(1, 1))->m_pCheckBox->setChecked(true);
        box->done(answer);
    });
    // Picked again while selected: the dialog opens all the same; Cancel brings the empty list back.
    answer = QDialog::Rejected;
    emit w.pReleaseCombo->activated(4);
    EXPECT_EQ(rows, (QStringList{"A", "C"}));
    EXPECT_TRUE(b->releaseList.isEmpty());
    answer = QDialog::Accepted;
    emit w.pReleaseCombo->activated(4);
    EXPECT_EQ(b->releaseList, QList<CScene*>{c});
    tick = false;
    answer = QDialog::Rejected;
    emit w.pReleaseCombo->activated(4);
    EXPECT_EQ(b->releaseList, QList<CScene*>{c});
    // Another entry opens nothing.
    rows.clear();
    // Only the hook refills rows, so a list that stays empty proves that no dialog came up.
    emit w.pReleaseCombo->activated(2);
    EXPECT_TRUE(rows.isEmpty());
}

TEST_F(EditSceneOptionsTest, ARenameIsToldOnlyWhenTheNameChanged)
{
    CEditSceneWnd& w = Open(b);
    QTest::mouseClick(static_cast<QPushButton*>(w.pOkBtn), Qt::LeftButton);
    EXPECT_FALSE(host.log.contains("SceneName B"));
    Open(b).pNameEdit->setText(QStringLiteral("Bravo"));
    QTest::mouseClick(static_cast<QPushButton*>(w.pOkBtn), Qt::LeftButton);
    EXPECT_EQ(b->name, "Bravo");
    EXPECT_TRUE(host.log.contains("SceneName Bravo"));
}

TEST_F(EditSceneOptionsTest, CancelAsksAndNoRestoresTheOpeningOptions)
{
    CEditSceneWnd& w = Open(b);
    w.pNameEdit->setText(QStringLiteral("Other"));
    answer = QMessageBox::No;
    boxes.clear();
    QTest::mouseClick(static_cast<QPushButton*>(w.pCancelBtn), Qt::LeftButton);
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(b->name, "B");

    // Only the loops, which act at once, changed: still a change, and No takes it back.
    b->loops = 1;
    // No goes back to the options as they were at opening, so loops has to be 1 before this call.
    CEditSceneWnd& loops = Open(b);
    loops.pLoopCombo->setCurrentIndex(4);
    EXPECT_EQ(b->loops, 4);
    boxes.clear();
    QTest::mouseClick(static_cast<QPushButton*>(loops.pCancelBtn), Qt::LeftButton);
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(b->loops, 1);

    // Nothing changed: no question.
    Open(b);
    boxes.clear();
    QTest::mouseClick(static_cast<QPushButton*>(editor->pCancelBtn), Qt::LeftButton);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(EditSceneOptionsTest, HelpBoxes)
{
    CEditSceneWnd& w = Open(b);
    boxes.clear();
    QTest::mouseClick(w.pPriorityHelpBtn, Qt::LeftButton);
    QTest::mouseClick(w.pReleaseHelpBtn, Qt::LeftButton);
    QTest::mouseClick(w.pBeatHelpBtn, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes.at(0),
              "Help|- Highest takes priority (HTP) : Don't release any scene, the output takes the highest level on "
              "each channel.\n- Latest Action (LTP) : Don't release any scene, the last scene triggered has the "
              "priority.");
    EXPECT_TRUE(boxes.at(1).startsWith("Help|- If identical channel(s) : "));
    EXPECT_FALSE(boxes.at(1).contains("None"));
    // Counts only bullets after a line break. A first bullet right behind the title, as in the two
    // boxes above, is not among them.
    EXPECT_EQ(boxes.at(2).count(QStringLiteral("\n- ")), 5);
    EXPECT_TRUE(boxes.at(2).endsWith("."));
}

TEST_F(EditSceneOptionsTest, Look)
{
    CPlaceholderScan scan;
    for (int skin : {1, 2}) {
        // The old editor goes before the skin changes, so that Open builds a new one with the new
        // skin's pictures.
        editor.reset();
        UseTestSkin(skin);
        b->password = QStringLiteral("1234");
        CEditSceneWnd& w = Open(b);
        w.UpdateLanguage();
        scan.Widget(w.pOptionsPane, QStringLiteral("scene options"));
        // displayText gives what the field shows: four mask characters for "1234", so the length
        // matches and the text does not.
        EXPECT_EQ(w.pPasswordEdit->displayText().size(), 4);
        EXPECT_NE(w.pPasswordEdit->displayText(), "1234");
    }
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
    // The skin is global state and outlives this test, so later ones get skin 1 again.
    UseTestSkin(1);
}
