// Orbena's shortcuts dialog, run from the real window: its five tables, their title rows
// and the edit of a binding from its row.

#include <QDir>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "engine/Scene.h"
#include "frame/ChannelTrigger.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "mainwindow/OrbenaShortCutsDlg.h"
#include "support/windows/LookKit.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/ScriptedTriggerDlg.h"

using orbena::CShortCutsDlg;
using orbena::Orbena;

namespace {

// Each test gets a started window with three scenes in two areas and one channel trigger, and its
// trigger editor is swapped for a scripted one. A test fills the script, then hands Run the steps
// to take while the dialog is open. The table checks count on exactly this content.
class OrbenaShortCutsTest : public OrbenaWindowTest
{
protected:
    void SetUp() override
    {
        OrbenaWindowTest::SetUp();
        // The factory must be in place before Started() builds the window. The setup arrives
        // const, so a copy takes the scripted trigger dialog's factory. That lambda reads the
        // script only when a dialog is made, which lets a test fill it after SetUp.
        windowFactory = [this](const QString& file, const orbena::SOrbenaSetup& setup) {
            orbena::SOrbenaSetup s = setup;
            s.triggerDlgFactory = [this](COBTrigger& trigger, QWidget* parent) -> ITriggerDlg* {
                parents << parent;
                return new CScriptedTriggerDlg(trigger, parent, script);
            };
            return std::make_unique<Orbena>(file, nullptr, s);
        };
        Orbena& w = Started();
        // With the timer stopped, no tick runs while a dialog is being checked.
        w.pTimer->stop();
        // AddScene below writes to areas 0 and 1, so both must exist first.
        while (w.show.areas.size() < 2)
            w.show.areas.append(QList<orbena::CScene*>());
        w.show.AddScene(0, 0, QStringLiteral("Intro"));
        w.show.AddScene(0, 1, QStringLiteral("Verse"));
        w.show.AddScene(1, 0, QStringLiteral("Chorus"));
        // Channel and universe count from 0 here, while the dialog shows them from 1: (11, 0) is
        // listed as "U1 @12".
        CChannelTrigger* channel = w.show.AddChannelTrigger(11, 0);
        channel->trigger.midiTrigger.strText = QStringLiteral("N9");
    }
    // Runs the dialog from the window; `act` drives it while it runs.
    void Run(const std::function<void(CShortCutsDlg&)>& act)
    {
        // The hook gets the box while OnShortCuts() runs, so the steps work on the live dialog.
        // The cast passes over a box of another type.
        boxAnswer = [act](QDialog* box, const COBBoxInfo&) {
            if (auto* dlg = dynamic_cast<CShortCutsDlg*>(box))
                act(*dlg);
        };
        window->OnShortCuts();
    }
    static bool IsTitle(QTableWidget* t, int row)
    {
        // A title has the title colour in every cell, so the first cell of another colour settles
        // it. Each cell of the row must hold an item.
        for (int column = 0; column < t->columnCount(); ++column)
            if (t->item(row, column)->background().color() != QColor(210, 218, 238))
                return false;
        return true;
    }
    static QList<int> TitleRows(QTableWidget* t)
    {
        QList<int> rows;
        for (int row = 0; row < t->rowCount(); ++row)
            if (IsTitle(t, row))
                rows << row;
        return rows;
    }
    // A press on the cell, as the user's click starts it.
    static void PressCell(QTableWidget* t, int row, int column)
    {
        // The click is sent in viewport coordinates, so the cell is scrolled into view before its
        // rectangle is read.
        t->scrollToItem(t->item(row, column));
        QTest::mousePress(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualItemRect(t->item(row, column)).center());
        // The rectangle is read again, so the release follows the cell if the press moved it.
        QTest::mouseRelease(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                            t->visualItemRect(t->item(row, column)).center());
    }

    CScriptedTriggerDlg::SScript script;
    QList<QWidget*> parents;
};

} // namespace

TEST_F(OrbenaShortCutsTest, TablesRowsAndTitles)
{
    Run([&](CShortCutsDlg& dlg) {
        EXPECT_EQ(dlg.size(), QSize(700, 500));
        EXPECT_EQ(dlg.windowTitle(), GetOBWord(357));
        ASSERT_EQ(dlg.pTabWidget->count(), 5);
        EXPECT_EQ(dlg.pShortCutsTable->rowCount(), 29);
        // With 29 rows, these titles leave the sections 1-6, 8-13, 15-24 and 26-28. A row added to
        // one section shifts each later title and the fixed rows checked below.
        EXPECT_EQ(TitleRows(dlg.pShortCutsTable), QList<int>({0, 7, 14, 25}));
        EXPECT_EQ(dlg.pShortCutsTable->item(14, 1)->text(), GetOBWord(373));
        EXPECT_EQ(dlg.pShortCutsTable->item(24, 1)->text(), "9");
        EXPECT_EQ(dlg.pShortCutsTable->item(28, 1)->text(), "Left / Right");
        EXPECT_EQ(dlg.pTriggersTable->rowCount(), 12);
        EXPECT_EQ(TitleRows(dlg.pTriggersTable), QList<int>({0, 7}));
        EXPECT_EQ(dlg.pTriggersTable->item(7, 0)->text(), "BPM");
        EXPECT_EQ(dlg.pTriggersTable->item(9, 0)->text(), GetOBWord(519));
        // Scenes are listed area by area: rows 0 and 1 come from area 0, row 2 from area 1.
        ASSERT_EQ(dlg.pScenesTable->rowCount(), 3);
        EXPECT_EQ(dlg.pScenesTable->item(0, 0)->text(), "Intro");
        EXPECT_EQ(dlg.pScenesTable->item(2, 0)->text(), "Chorus");
        EXPECT_EQ(dlg.pProgramsTable->rowCount(), window->show.programs.size());
        ASSERT_EQ(dlg.pChannelsTable->rowCount(), 1);
        EXPECT_EQ(dlg.pChannelsTable->columnCount(), 3);
        EXPECT_EQ(dlg.pChannelsTable->item(0, 0)->text(), GetOBWord(35) + " U1 @12");
        EXPECT_EQ(dlg.pChannelsTable->item(0, 1)->text(), "N9");
        // The beat's tap slot is listed as "Beat X4".
        const int index = dlg.pTriggersTable->item(9, 1)->data(Qt::UserRole).toInt();
        // The cell's user data is an index into listTriggers. Comparing addresses shows that the
        // entry is the window's own trigger and not a copy.
        EXPECT_EQ(dlg.listTriggers.at(index), &window->iniFile.m_bpmTriggers[1]);
        const QString dir = qEnvironmentVariable("OB_PICTURES_DIR", QDir::tempPath());
        dlg.grab().save(dir + "/orbena_shortcuts_dlg.png");
        dlg.pTabWidget->setCurrentIndex(1);
        dlg.grab().save(dir + "/orbena_shortcuts_dlg_triggers.png");
    });
}

TEST_F(OrbenaShortCutsTest, ABindingCellEditsThatRowOnly)
{
    script.accept = true;
    script.edit = [](COBTrigger& t) {
        t.midiTrigger.eType = MIDI_CMD_NOTE;
        t.midiTrigger.strText = QStringLiteral("N61");
    };
    Run([&](CShortCutsDlg& dlg) {
        dlg.pTabWidget->setCurrentIndex(0);
        // Neither a title (row 0 in both tables) nor an ordinary row of the first table (row 3)
        // may open the trigger editor.
        PressCell(dlg.pShortCutsTable, 0, 1);
        PressCell(dlg.pShortCutsTable, 3, 1);
        dlg.pTabWidget->setCurrentIndex(1);
        PressCell(dlg.pTriggersTable, 0, 2);
        EXPECT_TRUE(script.opened.isEmpty());

        dlg.pTabWidget->setCurrentIndex(2);
        PressCell(dlg.pScenesTable, 1, 2);
        // A failed ASSERT leaves only this lambda, so the check after Run still takes place.
        ASSERT_EQ(script.opened.size(), 1);
        // Row 1 is "Verse", the second scene of area 0, and the editor must work on that scene's
        // own trigger.
        EXPECT_EQ(script.opened.at(0), &window->show.areas.at(0).at(1)->trigger);
        EXPECT_EQ(parents, QList<QWidget*>({&dlg}));
        EXPECT_EQ(dlg.pScenesTable->item(1, 2)->text(), "N61");
        EXPECT_EQ(dlg.pScenesTable->item(0, 2)->text(), "");
        EXPECT_EQ(dlg.pScenesTable->item(2, 2)->text(), "");
    });
    // Read once the dialog has run, this shows that the edit stays in the show and not just in the
    // table.
    EXPECT_EQ(window->show.areas.at(0).at(1)->trigger.midiTrigger.strText, "N61");
}

// In every language the shortcuts table shows each text whole: the actions column grows where
// a language's texts are longer, and the presets' hint wraps in a row as tall as it needs.
TEST_F(OrbenaShortCutsTest, EveryTextWholeInEveryLanguage)
{
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        // The language is set before Run, so that the dialog is built with its words.
        COBTranslate::SetLanguage(language);
        Run([&](CShortCutsDlg& dlg) {
            // Showing the dialog and handling its events settles the column widths and row heights
            // measured below.
            dlg.show();
            QCoreApplication::processEvents();
            QTableWidget* t = dlg.pShortCutsTable;
            const QFontMetrics fm(t->font());
            // The cell's text margins, as the item delegate leaves them.
            const int margins = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
            for (int row = 0; row < t->rowCount(); ++row) {
                for (int column = 0; column < t->columnCount(); ++column) {
                    const QString text = t->item(row, column)->text();
                    if (text.isEmpty())
                        continue;
                    const QRect cell = t->visualItemRect(t->item(row, column));
                    // The height of 10000 leaves only the width as a limit. A single word too long
                    // for the cell cannot wrap, so its width exceeds the limit and the check
                    // fails.
                    const QRect needed =
                        fm.boundingRect(QRect(0, 0, cell.width() - margins, 10000), Qt::TextWordWrap, text);
                    // One line is drawn centred in its row; more need the row's height.
                    const bool wrapped = needed.height() > fm.height();
                    // For example, a cell 200 px wide with margins of 6 leaves 194. A 300 px text
                    // then takes two lines, and with lines of 16 px its row must be at least 32 px
                    // high.
                    EXPECT_TRUE(needed.width() <= cell.width() - margins && (!wrapped || needed.height() <= cell.height()))
                        << "language " << language << " row " << row << " '" << text.toStdString() << "' needs "
                        << needed.width() << "x" << needed.height() << " in " << cell.width() << "x"
                        << cell.height();
                }
            }
            if (language == 2)
                SaveLook(dlg.grab().toImage(), QStringLiteral("orbena-shortcuts-de"));
        });
    }
    // The language is shared by the whole process, so it is put back for the tests that follow.
    COBTranslate::SetLanguage(0);
}
