// The start wizard's pages show no numbered placeholder of the skins' sheets, in any skin
// (OB_PICTURES_DIR=folder keeps their grabs).

#include "support/windows/PlaceholderScan.h"
#include "support/windows/WizardKit.h"

#include "support/ProfileKit.h"
#include "wizard/WizardButton.h"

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

namespace {

// Orbena numbers its sheets its own way: its wizard is scanned in its own two skins.
class OrbenaWizardPictures : public WizardTest
{
protected:
    ScopedSoftwareType kind{SOFT_ORBENA};
};

} // namespace

TEST_F(OrbenaWizardPictures, FrameAndPagesShowNoPlaceholderInEitherSkin)
{
    AddFtdi("FT1");
    ini.m_bWizardStart = false;
    CPlaceholderScan scan;
    for (int skin : {1, 2}) {
        UseTestSkin(skin);
        CWizardDlg w(SOFT_ORBENA, nullptr);
        w.SetInitConfig();
        scan.Widget(&w, QStringLiteral("orbena-wizard-start"));
        w.SetWarningConfig(0);
        scan.Widget(&w, QStringLiteral("orbena-wizard-warning"));
        // The round buttons paint their pictures themselves; a page hides some of them.
        for (CWizardButton* button : w.findChildren<CWizardButton*>())
            scan.Image(button->grab().toImage(), QStringLiteral("orbena-wizard-button"));
    }
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}
