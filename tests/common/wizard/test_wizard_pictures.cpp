// The start wizard's pages show no numbered placeholder of the skins' sheets, in any skin
// (OB_PICTURES_DIR=folder keeps their grabs).

#include "support/windows/PlaceholderScan.h"
#include "support/windows/WizardKit.h"

namespace {

class WizardPictures : public WizardTest, public ::testing::WithParamInterface<int>
{
};

} // namespace

TEST_P(WizardPictures, NoPageShowsAPlaceholder)
{
    UseTestSkin(GetParam());
    // Opened at once on the device page, with one interface in its table.
    AddFtdi("FT1");
    ini.m_bWizardStart = false;
    CWizardDlg& w = Start();
    CPlaceholderScan scan;
    scan.Widget(&w, QStringLiteral("wizard-devices"));
    w.SetInitConfig();
    scan.Widget(&w, QStringLiteral("wizard-start"));
    w.SetWarningConfig(0);
    scan.Widget(&w, QStringLiteral("wizard-warning"));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Skins, WizardPictures, ::testing::Values(1, 2, 3, 4));
