// The DMX recording dialog over a recording host alone (no show of either program): what
// Record, Play, the end of a recording and OK ask of the host, with Orbena's pictures.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include "frame/IniFile.h"
#include "support/ProfileKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/RecordDmxDlg.h"
#include "widgets/TimeWidget.h"

namespace {

// A recorded scene that exists once asked for, a recording and a playback as flags.
class CRecordingHost : public IRecordDmxHost
{
public:
    int GetNbUniverses() const override { return universes; }
    bool HasRecordedScene() const override { return scene; }
    void MakeRecordedScene() override
    {
        log << "Make";
        scene = true;
    }
    void StartRecording() override
    {
        log << "Start";
        recording = true;
    }
    void StopRecording() override
    {
        log << "Stop";
        recording = false;
        // The main window tells the dialog, as the end at a limit does.
        if (dlg)
            dlg->StopRecording();
    }
    bool IsRecording() const override { return recording; }
    int GetRecordingTime() const override { return recordingTime; }
    void PlayRecordedScene() override
    {
        log << "Play";
        playing = canPlay;
    }
    void StopRecordedScene() override
    {
        log << "StopPlay";
        playing = false;
    }
    bool IsRecordedScenePlaying() const override { return playing; }
    int GetRecordedSceneTime() const override { return sceneTime; }
    void FinishRecordedScene() override { log << "Finish"; }
    void AcceptRecordedScene() override { log << "Accept"; }

    int universes = 4;
    bool scene = false;
    bool recording = false;
    bool playing = false;
    bool canPlay = true;
    int recordingTime = 0;
    int sceneTime = 0;
    CRecordDmxDlg* dlg = nullptr;
    QStringList log;
};

class RecordDmxDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin();
        COBTranslate::SetLanguage(0);
        m_old = pIniFile;
        pIniFile = &ini;
        // Art-Net input on universes 1, 9 and 3: 9 lies beyond the host's show.
        ini.m_bArtNetIn = true;
        ini.m_iArtInNbPorts = 3;
        ini.m_aArtInUniverse[0] = 1;
        ini.m_aArtInUniverse[1] = 9;
        ini.m_aArtInUniverse[2] = 3;
    }
    void TearDown() override { pIniFile = m_old; }

    // Whether `action` shows picture `index` of the 32-pixel sheet.
    static bool Shows(const QAction* action, int index)
    {
        const QPixmap& picture = pSkinManager->m_listIcons32.at(index);
        return action->icon().pixmap(picture.size()).toImage() == picture.toImage();
    }

    ScopedSoftwareType kind{SOFT_ORBENA};
    CIniFile ini{QStringLiteral("record-dmx-dlg-test.ini")};
    CRecordingHost host;

private:
    CIniFile* m_old = nullptr;
};

} // namespace

TEST_F(RecordDmxDlgTest, RecordPlayAndTheEndOfARecordingGoThroughTheHost)
{
    CRecordDmxDlg dlg(host);
    host.dlg = &dlg;
    EXPECT_EQ(dlg.m_SourceUniverses, (QList<int>{1, 3}));
    EXPECT_TRUE(Shows(dlg.m_pPlayAct, 13));
    EXPECT_TRUE(Shows(dlg.m_pRecordAct, 16));
    EXPECT_FALSE(dlg.m_pPlayAct->isEnabled());
    // Nothing recorded: Play does nothing.
    dlg.Play();
    EXPECT_TRUE(host.log.isEmpty());

    dlg.m_pPeriod->setCurrentIndex(3);
    dlg.m_pRecordAct->trigger();
    EXPECT_EQ(host.log, QStringList({"Make", "Start"}));
    EXPECT_EQ(ini.m_iRecordPeriod, 500);
    EXPECT_TRUE(Shows(dlg.m_pPlayAct, 14));
    EXPECT_TRUE(dlg.m_pPlayAct->isEnabled());
    EXPECT_FALSE(dlg.m_pRecordAct->isEnabled());
    // Record while recording does nothing.
    dlg.Record();
    EXPECT_EQ(host.log.count("Start"), 1);
    host.recordingTime = 1200;
    dlg.UpdateCurrentTime();
    EXPECT_EQ(dlg.m_pTime->m_strTime, CTimeWidget::FormatTime(1200));

    // Play while recording stops it; the host's end of recording returns to idle.
    host.log.clear();
    dlg.m_pPlayAct->trigger();
    EXPECT_EQ(host.log, QStringList({"Stop", "Finish"}));
    EXPECT_TRUE(Shows(dlg.m_pPlayAct, 13));
    EXPECT_TRUE(dlg.m_pRecordAct->isEnabled());
    EXPECT_TRUE(dlg.m_pPlayAct->isEnabled());
    EXPECT_EQ(dlg.m_pTime->m_strTime, CTimeWidget::FormatTime(0));

    // Play plays the recording back, a second press stops it.
    host.log.clear();
    dlg.m_pPlayAct->trigger();
    EXPECT_TRUE(dlg.m_bPlaying);
    EXPECT_TRUE(Shows(dlg.m_pPlayAct, 14));
    host.sceneTime = 640;
    dlg.UpdateCurrentTime();
    EXPECT_EQ(dlg.m_pTime->m_strTime, CTimeWidget::FormatTime(640));
    dlg.m_pPlayAct->trigger();
    EXPECT_EQ(host.log, QStringList({"Play", "StopPlay"}));
    EXPECT_FALSE(dlg.m_bPlaying);
    EXPECT_TRUE(Shows(dlg.m_pPlayAct, 13));

    // A scene that does not start leaves the dialog idle.
    host.canPlay = false;
    dlg.m_pPlayAct->trigger();
    EXPECT_FALSE(dlg.m_bPlaying);
    EXPECT_TRUE(dlg.m_pRecordAct->isEnabled());

    // A second recording goes into the scene the host holds.
    host.log.clear();
    dlg.Record();
    EXPECT_EQ(host.log, QStringList({"Make", "Start"}));
}

TEST_F(RecordDmxDlgTest, OkHandsTheSceneToTheHostAndCancelDoesNot)
{
    {
        CRecordDmxDlg dlg(host);
        host.dlg = &dlg;
        dlg.Record();
        dlg.m_pMaxSteps->setChecked(true);
        dlg.m_pSteps->setValue(30);
        host.log.clear();
        dlg.OnOk();
        EXPECT_EQ(host.log, QStringList({"Stop", "Finish", "Accept"}));
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_TRUE(ini.m_bRecordStopSteps);
        EXPECT_EQ(ini.m_iRecordSteps, 30);
    }
    CRecordDmxDlg dlg(host);
    host.dlg = &dlg;
    dlg.Record();
    host.log.clear();
    dlg.OnCancel();
    EXPECT_EQ(host.log, QStringList({"Stop", "Finish"}));
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    host.dlg = nullptr;

    // An owned host lives as long as the dialog.
    auto owned = std::make_unique<CRecordingHost>();
    owned->universes = 2;
    CRecordDmxDlg ownedDlg(std::move(owned));
    EXPECT_EQ(ownedDlg.m_SourceUniverses, (QList<int>{1}));
}
