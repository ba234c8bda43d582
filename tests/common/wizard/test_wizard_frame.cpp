/*
 * Drives the wizard dialog as a user would, with clicks, keys and mouse moves, and checks its
 * pages, bottom row and position, and the settings it stores. The start page writes its transport
 * choices into ini as boxes are clicked, while the don't-show choice is stored when the user goes
 * on with Next or Return. Leaving is seen through two spies, one for ok and one for cancel. Start
 * and Build read ini while they make the wizard, so a test sets the fields before calling them.
 */
#include "support/ProfileKit.h"
#include "support/windows/MarkedLanguageKit.h"
#include "support/windows/WizardKit.h"

#include "wizard/WizardButton.h"
#include "wizard/WizardCheckBox.h"
#include "wizard/WizardDevicesWnd.h"
#include "wizard/WizardStartWnd.h"
#include "wizard/WizardWarningWnd.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

namespace
{
// Which of the bottom row's widgets show: don't-show box, title, Help, Previous, Next, Close.
QString BottomRow(const CWizardDlg& w)
{
    // Gives one digit per widget, 1 for shown: "110011" is the box and title, no Help or Previous,
    // then Next and Close. isVisibleTo asks about the widget's own state within the dialog, so the
    // answer does not depend on the dialog being on screen.
    QString out;
    for (const QWidget* widget : {static_cast<const QWidget*>(w.DontShowBox()), static_cast<const QWidget*>(w.TitleLabel()),
                                  static_cast<const QWidget*>(w.HelpButton()), static_cast<const QWidget*>(w.PreviousButton()),
                                  static_cast<const QWidget*>(w.NextButton()), static_cast<const QWidget*>(w.CloseButton())})
        out += widget->isVisibleTo(&w) ? '1' : '0';
    return out;
}

void Click(QWidget* widget)
{
    // Aims near the left edge, not the centre: a check box reacts on its indicator and text, and
    // the middle of a wide one can lie beyond both.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}
} // namespace

TEST_F(WizardTest, FirstStartOnDefaultsShowsTheStartPageAndNextFinishesWithoutOpening)
{
    CWizardDlg& w = Start();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.GetPage(), int(CWizardDlg::PAGE_START));
    EXPECT_EQ(w.size(), QSize(720, 500));
    EXPECT_TRUE(w.StartPage()->isVisible());
    EXPECT_FALSE(w.DevicesPage()->isVisible());
    EXPECT_FALSE(w.WarningPage()->isVisible());
    EXPECT_EQ(BottomRow(w), "110011");
    EXPECT_FALSE(w.DontShowBox()->isChecked());
    EXPECT_EQ(w.DontShowBox()->text(), "Don't show next time");
    EXPECT_EQ(w.TitleLabel()->text(), "<b>Dravik</b><br>Version 1.6.2");
    for (CWizardCheckBox* box : {w.StartPage()->UsbBox(), w.StartPage()->EthernetBox(), w.StartPage()->WifiBox()}) {
        EXPECT_TRUE(box->isVisible());
        EXPECT_FALSE(box->IsChecked());
    }
    EXPECT_EQ(w.StartPage()->LanguageCombo()->count(), 15);
    EXPECT_EQ(w.StartPage()->LanguageCombo()->currentIndex(), 0);

    Click(w.NextButton());
    EXPECT_EQ(okSpy->count(), 1);
    EXPECT_EQ(cancelSpy->count(), 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.IsOpened());
    // No transport is ticked by default, so Next has nothing to search for and ends the wizard
    // without touching an interface.
    EXPECT_TRUE(ftdi.vidPidCalls.empty()) << "no FTDI search";
    EXPECT_EQ(usb.scans, 0) << "no USB search";
    // The don't-show box was left unchecked, so the start page is due again next time.
    EXPECT_TRUE(ini.m_bWizardStart);
}

namespace {

class OrbenaWizardFrame : public WizardTest
{
protected:
    ScopedSoftwareType kind{SOFT_ORBENA};
};

} // namespace

TEST_F(OrbenaWizardFrame, TitleCarriesOrbenasNameAndVersion)
{
    // Built but never shown: the title is complete once the constructor has run.
    CWizardDlg w(SOFT_ORBENA, nullptr);
    EXPECT_EQ(w.TitleLabel()->text(), "<b>Orbena</b><br>Version 1.8.2");
    EXPECT_EQ(w.windowTitle(), "Orbena");
}

TEST_F(WizardTest, TransportBoxesSetTheirFieldsAndTheNetworksExcludeEachOther)
{
    struct Row
    {
        const char* clicks; // u USB, e Ethernet, w Wi-Fi
        const char* fields; // search USB, Ethernet, Wi-Fi
    };
    // USB is independent; ticking one network clears the other. For "ewe", Ethernet goes on, Wi-Fi
    // replaces it, then Ethernet replaces Wi-Fi, giving "010". In "uwu" the second u clears USB
    // and leaves Wi-Fi, "001".
    const Row rows[] = {
        {"u", "100"},  {"uu", "000"},  {"e", "010"},   {"w", "001"},  {"ew", "001"},
        {"we", "010"}, {"ue", "110"},  {"uw", "101"},  {"uew", "101"}, {"ee", "000"},
        {"ewe", "010"}, {"uwu", "001"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clicks);
        // Cleared before Build, because new boxes start from the stored fields and the last row's
        // result would carry over.
        ini.m_bSearchUsb = ini.m_bSearchEthernet = ini.m_bSearchWifi = false;
        CWizardDlg& w = Build();
        w.Show();
        CWizardStartWnd* page = w.StartPage();
        for (const char* c = row.clicks; *c; ++c)
            Click(*c == 'u' ? page->UsbBox() : *c == 'e' ? page->EthernetBox() : page->WifiBox());
        const QString fields = QStringLiteral("%1%2%3").arg(ini.m_bSearchUsb).arg(ini.m_bSearchEthernet).arg(ini.m_bSearchWifi);
        EXPECT_EQ(fields, row.fields);
        const QString boxes = QStringLiteral("%1%2%3")
                                  .arg(page->UsbBox()->IsChecked())
                                  .arg(page->EthernetBox()->IsChecked())
                                  .arg(page->WifiBox()->IsChecked());
        EXPECT_EQ(boxes, row.fields) << "the boxes show the fields";
    }
}

TEST_F(WizardTest, StartPageBoxesShowTheStoredTransportsAndHideUnofferedOnes)
{
    ini.m_bSearchUsb = true;
    ini.m_bSearchWifi = true;
    // Has to be set before Start, since the page decides while it is built which boxes to offer.
    _OEM_ETHERNET_DEVICE_ = false;
    CWizardDlg& w = Start();
    EXPECT_TRUE(w.StartPage()->UsbBox()->IsChecked());
    EXPECT_TRUE(w.StartPage()->WifiBox()->IsChecked());
    EXPECT_FALSE(w.StartPage()->EthernetBox()->isVisible());
    // A hidden box is not connected: a press on it changes no field.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Sent straight to the widget, as a hidden box gets no mouse clicks. Were it connected, the
    // press would set Ethernet and clear Wi-Fi, so both fields are checked.
    QApplication::sendEvent(w.StartPage()->EthernetBox(), &press);
    EXPECT_FALSE(ini.m_bSearchEthernet);
    EXPECT_TRUE(ini.m_bSearchWifi);
}

TEST_F(WizardTest, DontShowBoxStoresTheStartPageChoiceOnNext)
{
    CWizardDlg& w = Start();
    Click(w.DontShowBox());
    ASSERT_TRUE(w.DontShowBox()->isChecked());
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(okSpy->count(), 1);
    // The field has the opposite sense of the box: checked stores false.
    EXPECT_FALSE(ini.m_bWizardStart);
}

TEST_F(WizardTest, EscapeCancelsAndCloseButtonToo)
{
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "Close button");
        // Every pass starts a new wizard with new spies, so the counts begin at 0 again.
        CWizardDlg& w = Start();
        escape ? QTest::keyClick(&w, Qt::Key_Escape) : Click(w.CloseButton());
        EXPECT_EQ(cancelSpy->count(), 1);
        EXPECT_EQ(okSpy->count(), 0);
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(WizardTest, OtherKeysDoNothing)
{
    CWizardDlg& w = Start();
    // Key_Enter is the keypad's key and differs from Key_Return, which finishes the page.
    for (int key : {Qt::Key_Space, Qt::Key_Enter, Qt::Key_A, Qt::Key_Tab})
        QTest::keyClick(&w, Qt::Key(key));
    EXPECT_EQ(okSpy->count(), 0);
    EXPECT_EQ(cancelSpy->count(), 0);
    EXPECT_EQ(w.GetPage(), int(CWizardDlg::PAGE_START));
}

TEST_F(WizardTest, DragMovesTheDialogByExactlyTheMouseDisplacement)
{
    CWizardDlg& w = Start();
    w.move(100, 80);
    const QPoint start = w.pos();
    auto send = [&w](QEvent::Type type, const QPoint& global) {
        // The local position carries a fraction while the global one is whole, so a drag computed
        // from rounded local points could land a pixel off.
        const QPointF local = QPointF(w.mapFromGlobal(global)) + QPointF(0.3, -0.2);
        QMouseEvent event(type, local, global, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &event);
    };
    const QPoint grab = w.mapToGlobal(QPoint(300, 450));
    send(QEvent::MouseButtonPress, grab);
    send(QEvent::MouseMove, grab + QPoint(37, -12));
    EXPECT_EQ(w.pos(), start + QPoint(37, -12));
    send(QEvent::MouseMove, grab + QPoint(-51, 23));
    // Moves are measured from the press, not from the previous move: the result is start + (-51,
    // 23), not the sum of both steps, (-14, 11).
    EXPECT_EQ(w.pos(), start + QPoint(-51, 23));
    send(QEvent::MouseButtonRelease, grab + QPoint(-51, 23));
    // This move still reports the left button as held, so the dialog has to remember the release
    // itself.
    send(QEvent::MouseMove, grab + QPoint(200, 200));
    EXPECT_EQ(w.pos(), start + QPoint(-51, 23)) << "no drag after the release";
}

TEST_F(WizardTest, ShowCentresTheDialogInTheAvailableArea)
{
    CWizardDlg& w = Start();
    const QRect area = w.screen()->availableGeometry();
    // Half of the space left on each axis: in an area of 1920 by 1040 at the origin, a dialog of
    // 720 by 500 stands at (600, 270).
    EXPECT_EQ(w.pos(), QPoint(area.left() + (area.width() - 720) / 2, area.top() + (area.height() - 500) / 2));
}

TEST_F(WizardTest, LanguageChangeRelabelsTheThreePagesAtOnce)
{
    // Supplies a language 1 whose texts carry the "fr " mark, so a label that was not refreshed is
    // told apart at once.
    CMarkedLanguage marked;
    ASSERT_TRUE(marked.ok);
    CWizardDlg& w = Start();
    QComboBox* combo = w.StartPage()->LanguageCombo();
    EXPECT_EQ(combo->itemText(1), "Français");
    combo->setFocus();
    // One step down in the list switches the language immediately, with no confirmation, and has
    // to reach the two hidden pages as well.
    QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(COBTranslate::GetLanguage(), 1);

    EXPECT_EQ(w.DontShowBox()->text(), "fr Don't show next time");
    CWizardDevicesWnd* devices = w.DevicesPage();
    EXPECT_EQ(devices->OpeningGroup()->title(), "fr Devices");
    EXPECT_EQ(devices->UniverseCombo()->itemText(0), "4 fr DMX Universe");
    EXPECT_EQ(devices->UniverseCombo()->count(), 22);
    EXPECT_EQ(devices->DeviceTable()->horizontalHeaderItem(4)->text(), "fr Firmware");
    EXPECT_EQ(devices->DeviceTable()->horizontalHeaderItem(7)->text(), "fr DMX Universe A");
    CWizardWarningWnd* warning = w.WarningPage();
    EXPECT_TRUE(warning->NoDeviceText()->text().startsWith("fr !! NO CONNECTED DEVICE !!\n\nTroubleshooting :"));
    EXPECT_TRUE(warning->NoNetworkText()->text().startsWith("fr !! NO DEVICE ON THE NETWORK !!"));
    EXPECT_EQ(warning->NetworkLabel()->text(), "fr Network Interface :");
    const QPixmap flag = w.StartPage()->FlagLabel()->pixmap(Qt::ReturnByValue);
    EXPECT_EQ(flag.toImage(), pSkinManager->m_listIcons32[91].toImage());

    // Back to the first language.
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(COBTranslate::GetLanguage(), 0);
    EXPECT_EQ(w.DontShowBox()->text(), "Don't show next time");
}

TEST_F(WizardTest, LanguageFlagsFollowTheTableColumns)
{
    CWizardDlg& w = Build();
    // Indexed by language. The icons run in sequence up to language 9, then break: 10 uses 103,
    // and 11 and 12 share 100.
    const int flags[15] = {90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 103, 100, 100, 101, 102};
    for (int language = 0; language < 15; ++language) {
        w.StartPage()->UpdateLanguageIcon(language);
        EXPECT_EQ(w.StartPage()->FlagLabel()->pixmap(Qt::ReturnByValue).toImage(), pSkinManager->m_listIcons32[flags[language]].toImage())
            << language;
    }
    // Out-of-range languages on either side must leave the flag alone, so it is still 102, set by
    // language 14 at the end of the loop.
    w.StartPage()->UpdateLanguageIcon(15);
    w.StartPage()->UpdateLanguageIcon(-1);
    EXPECT_EQ(w.StartPage()->FlagLabel()->pixmap(Qt::ReturnByValue).toImage(), pSkinManager->m_listIcons32[102].toImage());
}
