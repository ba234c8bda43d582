// Every tab of the trigger dialog (shortcut, schedule, input with its MIDI, DMX, serial and
// stand-alone groups, output) shows no numbered placeholder of the skins' sheets, in any skin
// (OB_PICTURES_DIR=folder keeps their grabs).

#include <gtest/gtest.h>

#include <QTabWidget>

#include "frame/OBKeyMap.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "frame/TimeTrigger.h"
#include "options/DravikIniFile.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "triggers/TriggerDlg.h"

namespace {

class TriggerDlgPictures : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        UseTestSkin(GetParam());
        COBTranslate::SetLanguage(0);
        InitKeyMap();
        m_oldIni = pIniFile;
        pIniFile = &ini;
    }
    void TearDown() override { pIniFile = m_oldIni; }

    CDravikIniFile ini;

private:
    CIniFile* m_oldIni = nullptr;
};

} // namespace

TEST_P(TriggerDlgPictures, NoTabShowsAPlaceholder)
{
    COBTrigger trigger;
    CTimeTrigger schedule;
    trigger.pTimeTrigger = &schedule;
    trigger.bHasOutput = 1;
    CTriggerDlg dlg(&trigger, nullptr);
    CPlaceholderScan scan;
    for (int i = 0; i < dlg.pTabWidget->count(); ++i) {
        dlg.pTabWidget->setCurrentIndex(i);
        scan.Widget(&dlg, QStringLiteral("trigger-%1").arg(i));
    }
    EXPECT_GE(dlg.pTabWidget->count(), 4);
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Skins, TriggerDlgPictures, ::testing::Values(1, 2, 3, 4));
