/*
 * Checks that a network interface picked on the network page or the Art-Net page is stored at
 * once, together with its reconnect flag, and that Cancel does not take it back. The fixture lends
 * its own settings object to the global pIniFile for the length of a test.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "options/ArtNetPage.h"
#include "options/NetworkPage.h"
#include "options/OptionsDlg.h"
#include "support/windows/NetHostKit.h"
#include "support/windows/OptionsKit.h"
#include "widgets/CustomButtonBox.h"

namespace {

enum : quint16 { PORT_OPTIONS = 27654 };

class NetworkOptions : public OptionsTest
{
protected:
    void SetUp() override
    {
        OptionsTest::SetUp();
        oldIni = pIniFile;
        // The global pointer is swapped after the base set-up and put back before the base
        // tear-down, so it never outlives the fixture's ini.
        pIniFile = &ini;
        // No entry of the list has this address, so the combo box starts at -1 and choosing index
        // 0 is a real change that sends its signal.
        ini.m_strArtNetIp = QStringLiteral("10.9.8.7");
        ini.m_strRemoteIp = QStringLiteral("10.9.8.7");
    }
    void TearDown() override
    {
        pIniFile = oldIni;
        OptionsTest::TearDown();
    }
    CIniFile* oldIni = nullptr;
};

} // namespace

// Both pages act when a choice is made: Cancel keeps the choice and its rebind flag.
TEST_F(NetworkOptions, InterfaceChoicesSurviveCancel)
{
    CNetHost host(PORT_OPTIONS);
    COptionsDlg dlg(COptionsDlg::PAGE_NETWORK, ini);
    auto* network = qobject_cast<CNetworkPage*>(dlg.GetPage(COptionsDlg::PAGE_NETWORK));
    auto* artNet = qobject_cast<CArtNetPage*>(dlg.GetPage(COptionsDlg::PAGE_ARTNET));
    ASSERT_NE(network, nullptr);
    ASSERT_NE(artNet, nullptr);
    EXPECT_EQ(artNet->m_pInterfaces->currentIndex(), -1);

    network->m_pInterfaces[CNetworkPage::SERVICE_SP_SERVER]->setCurrentIndex(0);
    artNet->m_pInterfaces->setCurrentIndex(0);
    // The values checked below were written by the two choices above; Cancel only closes the
    // dialog.
    QTest::mousePress(dlg.findChild<CCustomButtonBox*>()->m_pCancel, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(ini.m_strRemoteIp, "127.0.0.1");
    EXPECT_TRUE(ini.m_bRemoteReconnect);
    EXPECT_EQ(ini.m_strArtNetIp, "127.0.0.1");
    EXPECT_TRUE(ini.m_bArtNetReconnect);
}
