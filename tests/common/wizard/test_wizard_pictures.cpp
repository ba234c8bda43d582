// The start wizard's pages show no numbered placeholder of the skins' sheets, in any skin
// (OB_PICTURES_DIR=folder keeps their grabs), and Orbena's show their texts readable on the
// skin's background.

#include "support/windows/PlaceholderScan.h"
#include "support/windows/WizardKit.h"

#include "support/ProfileKit.h"
#include "wizard/WizardButton.h"
#include "wizard/WizardDevicesWnd.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableWidget>

#include <algorithm>

#include <cstdlib>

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

// The device table keeps its light cells in every skin: the dark skins' light texts must
// not reach the check boxes there, whose marks would fade into the cells.
TEST_P(WizardPictures, DeviceTableCheckMarksStandOutInEverySkin)
{
    UseTestSkin(GetParam());
    AddFtdi("FT1");
    ini.m_bWizardStart = false;
    CWizardDlg& w = Start();
    QCoreApplication::processEvents();
    QTableWidget* table = w.DevicesPage()->DeviceTable();
    ASSERT_EQ(table->rowCount(), 1);
    auto* box = table->cellWidget(0, 0)->findChild<QCheckBox*>();
    ASSERT_TRUE(box);
    box->setChecked(true);
    QCoreApplication::processEvents();
    const QImage shown = w.grab().toImage();
    const QRect cell(box->mapTo(&w, QPoint(0, 0)), box->size());
    int darkest = 255;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            darkest = std::min(darkest, QColor(shown.pixel(x, y)).lightness());
    EXPECT_LT(darkest, 100) << "the check mark is pale on the cell";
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
        w.Show();
        w.OpenInterfaces();
        scan.Widget(&w, QStringLiteral("orbena-wizard-devices"));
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

// Every text of the start and device pages (group titles, labels, check boxes) stands out
// from the dialog's background as it is painted, in the light skin and in the dark one.
TEST_F(OrbenaWizardPictures, TextsReadOnTheBackgroundInEitherSkin)
{
    AddFtdi("FT1");
    ini.m_bWizardStart = false;
    QStringList faint;
    for (int skin : {1, 2}) {
        UseTestSkin(skin);
        const int background = pSkinManager->m_listColors.at(2).lightness();
        CWizardDlg w(SOFT_ORBENA, nullptr);
        w.Show();
        w.OpenInterfaces();
        for (bool start : {false, true}) {
            if (start)
                w.SetInitConfig();
            QCoreApplication::processEvents();
            const QImage shown = w.grab().toImage();
            for (QWidget* child : w.findChildren<QWidget*>()) {
                QString text;
                QRect place = child->rect();
                if (auto* label = qobject_cast<QLabel*>(child)) {
                    text = label->text();
                } else if (auto* group = qobject_cast<QGroupBox*>(child)) {
                    text = group->title();
                    QStyleOptionGroupBox option;
                    option.initFrom(group);
                    option.text = text;
                    option.subControls = QStyle::SC_GroupBoxLabel;
                    place = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
                } else if (auto* box = qobject_cast<QCheckBox*>(child)) {
                    text = box->text();
                    QStyleOptionButton option;
                    option.initFrom(box);
                    option.text = text;
                    place = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
                }
                if (text.isEmpty() || !child->isVisible())
                    continue;
                place.translate(child->mapTo(&w, QPoint(0, 0)));
                int ink = 0;
                for (int y = place.top(); y <= place.bottom(); ++y)
                    for (int x = place.left(); x <= place.right(); ++x)
                        if (shown.rect().contains(x, y) && std::abs(QColor(shown.pixel(x, y)).lightness() - background) >= 100)
                            ++ink;
                if (ink < 10)
                    faint << QStringLiteral("skin %1: %2").arg(skin).arg(text);
            }
        }
        manager.CloseAllDevices();
    }
    EXPECT_TRUE(faint.isEmpty()) << faint.join('\n').toStdString();
}
