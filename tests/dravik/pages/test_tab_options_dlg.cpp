// The options of a page and of the "Effects" tab, as the user edits them: the picture
// switch and what OK stores, the binding that changes at once, the keys, the browse
// folders, and the tab's double click that runs them from the pages window.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include "frame/OBTranslate.h"
#include "pages/EffectsOptionsDlg.h"
#include "pages/PageOptionsDlg.h"
#include "pages/PagesWnd.h"
#include "patch/OBFileDialogs.h"
#include "show/Page.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/ScriptedTriggerDlg.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/HTabsWnd.h"
#include "widgets/OBTabsWnd.h"

namespace {

// Runs the same checks on the two dialogs that share CTabOptionsDlg. Throughout, a null page
// stands for the effects tab, whose values live in the show itself, so the tests loop over the
// page and null and pick the field to check by the target.
class TabOptionsDlgTest : public DravikWindowTest
{
protected:
    void SetUp() override
    {
        DravikWindowTest::SetUp();
        // The factory is installed once, but the tests fill in `learn` later. The scripted trigger
        // dialog works from that same object and notes in it which trigger it was opened for.
        triggerDlgFactory = CScriptedTriggerDlg::Factory(learn);
        w = &Started();
        w->pTimer->stop();
        page = w->show.AddPage(QStringLiteral("P2"));
        // The page was added to the show directly, so the pages window has to be told. Its tabs
        // then match the show: tab 0 is the effects tab and tab 2 is this page.
        w->pPagesWnd->UpdateShow();
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        // A real picture on disk, since OK loads the path it is given. Should saving fail, the
        // fatal check in SetUp keeps the test body from running.
        ASSERT_TRUE(image.save(Path("back.png")));
    }
    void TearDown() override
    {
        // Cleared here because a test's hook refers to locals that no longer exist after its body.
        SetOBFileDialogHook(nullptr);
        DravikWindowTest::TearDown();
    }
    // The page's or (null) the effects tab's dialog, shown.
    std::unique_ptr<CTabOptionsDlg> Open(CPage* p)
    {
        std::unique_ptr<CTabOptionsDlg> dlg;
        if (p)
            dlg = std::make_unique<CPageOptionsDlg>(p, w);
        else
            dlg = std::make_unique<CEffectsOptionsDlg>(w->show, w);
        dlg->show();
        return dlg;
    }
    static QPushButton* Ok(QDialog* dlg) { return dlg->findChild<CCustomButtonBox*>()->m_pOk; }
    static QPushButton* Cancel(QDialog* dlg) { return dlg->findChild<CCustomButtonBox*>()->m_pCancel; }

    CScriptedTriggerDlg::SScript learn;
    Dravik* w = nullptr;
    CPage* page = nullptr;
};

}

TEST_F(TabOptionsDlgTest, ImageSwitchGreysThePictureControlsAndOkStoresEverything)
{
    page->picturePath = Path("back.png");
    page->pictureMode = 2;
    page->drawPicture = true;
    auto dlg = Open(page);
    // The cast holds because Open was given a page. The name edit belongs to the page's dialog
    // alone and cannot be reached through the base type.
    auto* pageDlg = static_cast<CPageOptionsDlg*>(dlg.get());
    EXPECT_EQ(dlg->size(), QSize(260, 150));
    EXPECT_EQ(pageDlg->pNameEdit->text(), "P2");
    EXPECT_EQ(dlg->pModeCombo->currentIndex(), 2);
    EXPECT_EQ(dlg->pModeCombo->itemText(1), "Adjust");
    EXPECT_TRUE(dlg->pPictureEdit->isEnabled());

    QTest::mouseClick(dlg->pPictureCheck, Qt::LeftButton);
    EXPECT_FALSE(dlg->pPictureEdit->isEnabled());
    EXPECT_FALSE(dlg->pBrowseBtn->isEnabled());
    EXPECT_FALSE(dlg->pModeCombo->isEnabled());
    // An empty name is taken as it is: OK neither refuses it nor puts the old one back.
    pageDlg->pNameEdit->setText(QString());
    QTest::mouseClick(Ok(dlg.get()), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(page->name, "");
    // The path and the mode are stored even though their controls were greyed, so switching the
    // picture off does not lose what was set up.
    EXPECT_EQ(page->picturePath, Path("back.png"));
    EXPECT_EQ(page->pictureMode, 2);
    EXPECT_FALSE(page->drawPicture);

    // Switched on again: the picture is loaded; a path that loads nothing switches it off.
    const struct {
        QString path;
        bool drawn;
    } cases[] = {{Path("back.png"), true}, {Path("missing.png"), false}};
    // Four dialogs in turn: back.png for the page and for the effects tab, then missing.png for
    // both. The second round therefore starts with the picture on and shows OK turning it off.
    for (const auto& c : cases) {
        for (CPage* target : {page, static_cast<CPage*>(nullptr)}) {
            auto again = Open(target);
            // Set and not clicked, because in the second round the box is already checked when the
            // dialog opens and a click would switch it off.
            again->pPictureCheck->setChecked(true);
            again->pPictureEdit->setText(c.path);
            again->pModeCombo->setCurrentIndex(1);
            QTest::mouseClick(Ok(again.get()), Qt::LeftButton);
            const bool drawn = target ? page->drawPicture : w->show.drawEffectsPicture;
            EXPECT_EQ(drawn, c.drawn) << c.path.toStdString();
            // The mode is stored in both cases, also when the path loads nothing and the picture
            // ends up switched off.
            EXPECT_EQ(target ? page->pictureMode : w->show.effectsPictureMode, 1);
            if (c.drawn) {
                EXPECT_FALSE(target ? page->picture.isNull() : w->show.effectsPicture.isNull());
            }
        }
    }
    // The path that loaded nothing is kept too, so the user finds it again on the next opening.
    EXPECT_EQ(w->show.effectsPicturePath, Path("missing.png"));
}

TEST_F(TabOptionsDlgTest, CancelKeepsTheBindingChangedAndDropsTheRest)
{
    learn.accept = true;
    learn.edit = [](COBTrigger& trigger) {
        trigger.nKey = Qt::Key_F5;
        trigger.strShortCut = QStringLiteral("F5");
    };
    for (CPage* target : {page, static_cast<CPage*>(nullptr)}) {
        // A reference to the binding in the page or the show, not a copy, so the checks below see
        // its live state.
        COBTrigger& binding = target ? target->trigger : w->show.effectsTrigger;
        auto dlg = Open(target);
        const QString before = dlg->pTriggersBtn->text();
        QTest::mouseClick(dlg->pTriggersBtn, Qt::LeftButton);
        // The trigger dialog was handed the binding itself, by address. That is why the new key is
        // in place at once and Cancel has nothing to take back.
        EXPECT_EQ(learn.opened.last(), &binding);
        EXPECT_EQ(dlg->pTriggersBtn->text(), binding.GetStrTrigger());
        EXPECT_NE(dlg->pTriggersBtn->text(), before);
        dlg->pPictureCheck->setChecked(true);
        dlg->pPictureEdit->setText(Path("back.png"));
        QTest::mouseClick(Cancel(dlg.get()), Qt::LeftButton);
        EXPECT_EQ(dlg->result(), QDialog::Rejected);
        EXPECT_EQ(binding.strShortCut, "F5");
    }
    EXPECT_EQ(page->name, "P2");
    EXPECT_FALSE(page->drawPicture);
    EXPECT_TRUE(w->show.effectsPicturePath.isEmpty());

    // A trigger dialog that was cancelled leaves the text.
    learn.accept = false;
    learn.edit = nullptr;
    auto dlg = Open(page);
    // The binding is already F5, so rewriting the button would give the same text as before and go
    // unnoticed. The marker text would be lost if a cancelled trigger dialog still refreshed the
    // button.
    dlg->pTriggersBtn->setText("untouched");
    QTest::mouseClick(dlg->pTriggersBtn, Qt::LeftButton);
    EXPECT_EQ(dlg->pTriggersBtn->text(), "untouched");
}

TEST_F(TabOptionsDlgTest, ReturnAcceptsEscapeCancelsKeypadEnterDoesNothing)
{
    for (CPage* target : {page, static_cast<CPage*>(nullptr)}) {
        auto dlg = Open(target);
        dlg->pPictureCheck->setChecked(true);
        dlg->pPictureEdit->setText(Path("back.png"));
        // Both keys go to the dialog itself, with edits waiting. The dialog has to stay open and
        // the stored switch has to stay off until Return.
        QTest::keyClick(dlg.get(), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(dlg.get(), Qt::Key_Space);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_FALSE(target ? page->drawPicture : w->show.drawEffectsPicture);
        QTest::keyClick(dlg.get(), Qt::Key_Return);
        EXPECT_EQ(dlg->result(), QDialog::Accepted);
        EXPECT_TRUE(target ? page->drawPicture : w->show.drawEffectsPicture);

        // The picture is on since the accepted dialog, so unchecking it and pressing Escape has
        // something to lose: the stored switch must still be on.
        auto second = Open(target);
        second->pPictureCheck->setChecked(false);
        QTest::keyClick(second.get(), Qt::Key_Escape);
        EXPECT_EQ(second->result(), QDialog::Rejected);
        EXPECT_TRUE(target ? page->drawPicture : w->show.drawEffectsPicture);
    }
}

TEST_F(TabOptionsDlgTest, EachKindOfDialogBrowsesFromItsOwnLastFolder)
{
    QStringList starts;
    QString answer;
    // The expectations sit inside the hook, so title and filter are checked at each browse of
    // either dialog, and the start folder is noted for the end.
    SetOBFileDialogHook([&](eOBFileDialogKind, QWidget*, const QString& title, const QString& start,
                            const QString& filter) {
        EXPECT_EQ(title, "Images");
        EXPECT_EQ(filter, "Images (*.jpg *.bmp *.png)");
        starts << start;
        return answer;
    });
    ASSERT_TRUE(QDir().mkpath(Path("pages")));
    ASSERT_TRUE(QDir().mkpath(Path("effects")));
    // Opens a new dialog for each browse, so no folder can be carried over by the dialog. The text
    // "kept" is there to be replaced by a choice or left by an empty answer.
    const auto browse = [&](CPage* target, const QString& chosen) {
        answer = chosen;
        auto dlg = Open(target);
        dlg->pPictureCheck->setChecked(true);
        dlg->pPictureEdit->setText("kept");
        QTest::mouseClick(dlg->pBrowseBtn, Qt::LeftButton);
        return dlg->pPictureEdit->text();
    };
    EXPECT_EQ(browse(page, Path("pages/a.png")), Path("pages/a.png"));
    EXPECT_EQ(browse(nullptr, Path("effects/b.png")), Path("effects/b.png"));
    // The first page was not the one browsed before, yet it starts in "pages": the folder is
    // remembered for the kind of dialog, not for the page.
    EXPECT_EQ(browse(w->show.pages.first(), QString()), "kept");
    EXPECT_EQ(browse(nullptr, QString()), "kept");
    ASSERT_EQ(starts.size(), 4);
    // The first two starts are left unchecked. The third is the pages' folder although the
    // effects' folder was chosen after it, so the two memories do not overwrite each other.
    EXPECT_EQ(starts.at(2), Path("pages"));
    EXPECT_EQ(starts.at(3), Path("effects"));
}

TEST_F(TabOptionsDlgTest, DoubleClickOnATabRunsItsOptionsModally)
{
    // Has to be called before the double click, which does not return until the dialog closes. The
    // zero timer then fires inside the dialog's own event loop, fills in the name and presses
    // Return. The name is captured by value because this call is over by then.
    const auto answer = [](const QString& name) {
        QTimer::singleShot(0, [name]() {
            auto* dlg = qobject_cast<CTabOptionsDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            // The effects tab's dialog has no name edit, so for it the given name goes unused and
            // just Return is pressed.
            if (auto* pageDlg = qobject_cast<CPageOptionsDlg*>(dlg))
                pageDlg->pNameEdit->setText(name);
            QTest::keyClick(dlg, Qt::Key_Return);
        });
    };
    answer("Finale");
    w->pPagesWnd->OnTabDoubleClicked(2);
    EXPECT_EQ(page->name, "Finale");
    EXPECT_EQ(w->pPagesWnd->pPageTabsWnd->m_pTabs->m_listNames.at(2), "Finale");

    answer(QString());
    // The renaming above may have set the flag, so it is cleared first. It can then be true only
    // through the effects dialog, where OK marks the show as modified even with nothing edited.
    w->show.mainWndFlags.modified = false;
    w->pPagesWnd->OnTabDoubleClicked(0);
    EXPECT_TRUE(w->show.mainWndFlags.modified);
}

// Both dialogs keep their fixed heights with every text whole and no row squeezed (the rows
// scroll), at the desktop's font and at one a quarter larger, in English, German and Chinese.
TEST_F(TabOptionsDlgTest, ShowWholeAtBothFonts)
{
    QStringList faults;
    for (qreal scale : {1.0, 1.25}) {
        const CScaledAppFont font(scale);
        for (int language : {0, 2, 11}) {
            // Set before the dialog is opened, so that its texts come up in this language and are
            // measured with the scaled font, which lasts until the end of the outer round.
            COBTranslate::SetLanguage(language);
            for (CPage* p : {page, static_cast<CPage*>(nullptr)}) {
                auto dlg = Open(p);
                QCoreApplication::processEvents();
                const QString where =
                    QStringLiteral("dravik-%1-options-%2-%3").arg(p ? "page" : "effects").arg(language).arg(scale);
                SaveLook(dlg->grab(), where);
                // The two dialogs have different fixed heights, 150 for the page and 120 for the
                // effects tab. The width has a lower bound only, as longer texts may widen them.
                EXPECT_EQ(dlg->height(), p ? 150 : 120) << where.toStdString();
                EXPECT_GE(dlg->width(), 260) << where.toStdString();
                for (const QString& fault : CutInFixedSize(dlg.get()))
                    faults << where + QStringLiteral(": ") + fault;
            }
        }
    }
    // Back to language 0 before the gathered faults are judged, so later tests do not run in the
    // last language of the loop.
    COBTranslate::SetLanguage(0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}
