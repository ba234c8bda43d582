// The DMX recording dialog and the scene editor's Record: the dialog's settings and
// controls, and a recording as the user runs it, with the DMX thread's samples handed to
// the show's recorded scene as the scene recorder does.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "editors/DravikRecordHost.h"
#include "mainwindow/Dravik.h"
#include "mainwindow/DravikPagesHost.h"
#include "playback/SceneRecorder.h"
#include "support/windows/EditSceneKit.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/TimeWidget.h"

namespace {

class RecordDmxTest : public EditSceneTest
{
protected:
    void SetUp() override
    {
        EditSceneTest::SetUp();
        host.dmxIn = true;
        // Art-Net input on universes 1 and 3 of a show of 4; 9 lies beyond the show.
        ini.m_bArtNetIn = true;
        ini.m_iArtInNbPorts = 3;
        ini.m_aArtInUniverse[0] = 1;
        ini.m_aArtInUniverse[1] = 9;
        ini.m_aArtInUniverse[2] = 3;
        for (int u = 0; u < 4; ++u) {
            ini.m_iRecordFirst[u] = 0;
            ini.m_iRecordLast[u] = 9;
        }
        recorder.SetStoppedHandler([this] {
            if (host.editSceneWnd)
                host.editSceneWnd->StopRecording();
        });
    }
    // A sample of the thread: one step of universe 0 with channel `address` at `level`.
    void Sample(int address, unsigned char level, int fade = 40, int hold = 0)
    {
        unsigned char levels[512] = {};
        levels[address] = level;
        recorder.AddStep(fade, hold, 0, levels);
    }
    // Runs the editor's Record with `inDialog` driving the open dialog.
    void RunRecord(CEditSceneWnd& w, const std::function<void(CRecordDmxDlg&)>& inDialog)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<CRecordDmxDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            seen = true;
            inDialog(*dlg);
        });
        QTest::mouseClick(w.pRecordBtn, Qt::LeftButton);
        EXPECT_TRUE(seen);
    }
    static QStringList UndoRows(const CEditSceneWnd& w)
    {
        QStringList rows;
        for (int i = 0; i < w.pUndoTable->rowCount(); ++i)
            rows << w.pUndoTable->item(i, 0)->text();
        return rows;
    }

    CSceneRecorder recorder{show()};
};

}  // namespace

TEST_F(RecordDmxTest, TheDialogReadsAndKeepsItsSettings)
{
    struct Case {
        int stored;
        QString shown;
    };
    for (const Case& c : {Case{300, "40 ms"}, Case{1000, "1 s"}, Case{60000, "1 mn"}, Case{40, "40 ms"}}) {
        ini.m_iRecordPeriod = c.stored;
        CRecordDmxDlg dlg(show(), &host);
        EXPECT_EQ(dlg.m_pPeriod->currentText(), c.shown) << c.stored;
    }

    // Both limits stored on: the step limit wins.
    ini.m_bRecordStopTime = true;
    ini.m_bRecordStopSteps = true;
    ini.m_bRecordFade = true;
    CRecordDmxDlg dlg(show(), &host);
    EXPECT_GE(dlg.width(), 300);
    EXPECT_GE(dlg.height(), 330);
    EXPECT_EQ(dlg.windowTitle(), "DMX Recording");
    EXPECT_TRUE(dlg.m_pMaxSteps->isChecked());
    EXPECT_FALSE(dlg.m_pMaxLen->isChecked());
    EXPECT_FALSE(dlg.m_pLen->isEnabled());
    EXPECT_TRUE(dlg.m_pFade->isChecked());
    dlg.m_pMaxLen->setChecked(true);
    EXPECT_FALSE(dlg.m_pMaxSteps->isChecked());
    EXPECT_FALSE(dlg.m_pSteps->isEnabled());
    EXPECT_TRUE(dlg.m_pLen->isEnabled());

    // The universes of the Art-Net input that the show has.
    EXPECT_EQ(dlg.m_SourceUniverses, (QList<int>{1, 3}));
    ASSERT_EQ(dlg.m_pUniverse->count(), 2);
    EXPECT_EQ(dlg.m_pUniverse->itemText(1), "DMX Universe 4");
    EXPECT_EQ(dlg.m_iCurUniverse, 1);

    // A start typed at or above the stop is put back when the field is left.
    dlg.m_pUniverse->setCurrentIndex(1);
    EXPECT_EQ(dlg.m_iCurUniverse, 3);
    dlg.m_pStart->setValue(5);
    EXPECT_EQ(ini.m_iRecordFirst[3], 4);
    dlg.m_pStart->setValue(12);
    emit dlg.m_pStart->editingFinished();
    EXPECT_EQ(dlg.m_pStart->value(), 5);
    EXPECT_EQ(ini.m_iRecordFirst[3], 4);
    dlg.m_pStop->setValue(3);
    emit dlg.m_pStop->editingFinished();
    EXPECT_EQ(dlg.m_pStop->value(), 10);

    dlg.m_pPeriod->setCurrentIndex(4);
    dlg.m_pHold->setChecked(true);
    dlg.GetRecordingParameters();
    EXPECT_EQ(ini.m_iRecordPeriod, 1000);
    EXPECT_FALSE(ini.m_bRecordFade);
    EXPECT_TRUE(ini.m_bRecordStopTime);
    EXPECT_FALSE(ini.m_bRecordStopSteps);
}

TEST_F(RecordDmxTest, ARecordingIsInsertedAfterTheCurrentRowOnOk)
{
    page->AddScene(QStringLiteral("DMX Record"), false);
    CScene* scene = AddScene(QStringLiteral("Edited"), {{0, 1000}, {0, 2000}});
    CEditSceneWnd& w = Open(scene);
    w.pStepTable->setCurrentCell(0, 0);
    CScene* recorded = nullptr;
    RunRecord(w, [&](CRecordDmxDlg& dlg) {
        EXPECT_FALSE(dlg.m_pPlayAct->isEnabled());
        dlg.m_pRecordAct->trigger();
        recorded = show().recordedScene;
        ASSERT_NE(recorded, nullptr);
        EXPECT_EQ(recorded->name, "DMX Record #1");
        EXPECT_TRUE(host.recording);
        EXPECT_FALSE(dlg.m_pRecordAct->isEnabled());
        EXPECT_TRUE(dlg.m_pPlayAct->isEnabled());
        // Record while recording does nothing.
        dlg.Record();
        EXPECT_EQ(host.log.count("StartRecording"), 1);
        host.recordingTime = 1200;
        dlg.UpdateCurrentTime();
        EXPECT_EQ(dlg.m_pTime->m_strTime, CTimeWidget::FormatTime(1200));
        Sample(3, 200);
        // Play while recording stops the recording; the main window tells the dialog.
        dlg.m_pPlayAct->trigger();
        EXPECT_FALSE(host.recording);
        EXPECT_TRUE(dlg.m_pRecordAct->isEnabled());
        // A second recording goes into the same scene.
        dlg.m_pRecordAct->trigger();
        EXPECT_EQ(show().recordedScene, recorded);
        Sample(4, 100);
        dlg.m_pPlayAct->trigger();
        // Play plays the recording back; a second press stops it.
        dlg.m_pPlayAct->trigger();
        EXPECT_TRUE(dlg.m_bPlaying);
        EXPECT_TRUE(show().IsPlaying(recorded));
        dlg.m_pPlayAct->trigger();
        EXPECT_FALSE(dlg.m_bPlaying);
        dlg.OnOk();
    });
    EXPECT_EQ(Edited()->steps.size(), 4);
    EXPECT_EQ(Edited()->steps.at(0)->waitTime, 1000);
    EXPECT_EQ(Edited()->steps.at(3)->waitTime, 2000);
    EXPECT_TRUE(Edited()->IsActivChannel(0, 3));
    EXPECT_TRUE(Edited()->IsActivChannel(0, 4));
    EXPECT_EQ(UndoRows(w).last(), "New Step(s)");
    // The recorded scene stays with the show until the next Record.
    EXPECT_EQ(show().recordedScene, recorded);
    EXPECT_EQ(host.editSceneWnd, nullptr);
    EXPECT_EQ(w.m_pRecordDlg, nullptr);
}

TEST_F(RecordDmxTest, CancelLeavesTheSceneAndALimitReturnsTheDialogToIdle)
{
    CScene* scene = AddScene(QStringLiteral("Edited"), {{0, 1000}});
    CEditSceneWnd& w = Open(scene);
    const QStringList undoBefore = UndoRows(w);
    RunRecord(w, [&](CRecordDmxDlg& dlg) {
        dlg.m_pRecordAct->trigger();
        EXPECT_EQ(show().recordedScene->name, "DMX Record");
        Sample(2, 50);
        // The thread stops by itself at its limit.
        host.recording = false;
        recorder.RecordingStopped();
        EXPECT_TRUE(dlg.m_pRecordAct->isEnabled());
        EXPECT_TRUE(dlg.m_pPlayAct->isEnabled());
        EXPECT_EQ(dlg.m_pTime->m_strTime, CTimeWidget::FormatTime(0));
        dlg.OnCancel();
    });
    EXPECT_EQ(Edited()->steps.size(), 1);
    EXPECT_EQ(UndoRows(w), undoBefore);
    // No current row: OK inserts after the last one.
    w.pStepTable->setCurrentCell(-1, -1);
    RunRecord(w, [&](CRecordDmxDlg& dlg) {
        dlg.m_pRecordAct->trigger();
        Sample(7, 70, 40, 500);
        dlg.OnOk();
    });
    ASSERT_EQ(Edited()->steps.size(), 2);
    EXPECT_EQ(Edited()->steps.at(1)->waitTime, 500);
}

TEST_F(RecordDmxTest, Look)
{
    CPlaceholderScan scan;
    CRecordDmxDlg dlg(show(), &host);
    scan.Widget(&dlg, QStringLiteral("record dialog idle"));
    EXPECT_TRUE(CutTexts(&dlg).isEmpty()) << CutTexts(&dlg).join('\n').toStdString();
    dlg.Record();
    host.recordingTime = 65430;
    dlg.UpdateCurrentTime();
    scan.Widget(&dlg, QStringLiteral("record dialog recording"));
    dlg.Stop();
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

namespace {

class CStopCounter : public IEditSceneWnd
{
public:
    void StopRecording() override { ++stops; }
    int stops = 0;
};

class RecordInDravikTest : public DravikWindowTest
{
};

}  // namespace

TEST_F(RecordInDravikTest, TheMainWindowTellsTheOpenEditorWhenARecordingEnds)
{
    Dravik& w = Started();
    CDravikPagesHost host(w);
    CStopCounter editor;
    host.SetEditSceneWnd(&editor);
    EXPECT_EQ(w.pEditSceneWnd, &editor);
    // At its limit, the thread's end reaches the editor through the recorder.
    w.pSceneRecorder->RecordingStopped();
    EXPECT_EQ(editor.stops, 1);
    host.StopRecording();
    EXPECT_EQ(editor.stops, 2);
    EXPECT_FALSE(host.IsRecording());
    host.SetEditSceneWnd(nullptr);
    EXPECT_EQ(w.pEditSceneWnd, nullptr);
}
