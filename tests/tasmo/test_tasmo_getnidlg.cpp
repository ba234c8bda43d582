/*
 * Checks the dialog that lets the user choose a network interface, using fixed interface lists in
 * place of the computer's own. The dialog filters the list it is given down to local IPv4
 * addresses, puts Auto before them and Localhost after them, and answers with the address and
 * broadcast of the current choice. The tests read the choices from the combo box and change them
 * by keyboard, then compare the two answers.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "GetNiDlg.h"
#include "TasmoTestKit.h"

using tasmo::CGetNiDlg;
using tasmo::CNiEntry;

namespace {

// The IPv6 entry shares its name with the first one, so leaving it out must depend on the address
// and not on the interface name.
const QList<CNiEntry> EXAMPLE = {
    {"eth0", "192.168.1.20", "192.168.1.255"},
    {"eth0", "fe80::1", ""},
    {"eth1", "10.0.0.5", "10.255.255.255"},
};

QStringList Items(CGetNiDlg& dlg)
{
    QStringList items;
    auto* combo = dlg.findChild<QComboBox*>();
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Chooses item `index` as a user does: focus the list and step down with the arrow key.
void Choose(CGetNiDlg& dlg, int index)
{
    // Steps downwards only, and index must be below the item count: the key cannot go past the
    // last item, so the loop would not end.
    auto* combo = dlg.findChild<QComboBox*>();
    combo->setFocus();
    while (combo->currentIndex() < index)
        QTest::keyClick(combo, Qt::Key_Down);
}

} // namespace

TEST(TasmoGetNiDlg, OffersEachLocalAddressWithItsBroadcast)
{
    CGetNiDlg dlg(nullptr, EXAMPLE);
    dlg.show();
    EXPECT_EQ(Items(dlg), QStringList({"Auto", "eth0 : 192.168.1.20", "eth1 : 10.0.0.5", "Localhost : 127.0.0.1"}));
    EXPECT_EQ(dlg.windowTitle(), "Network Interface");
    EXPECT_EQ(dlg.size(), QSize(200, 100));
    EXPECT_TRUE(dlg.windowFlags() & Qt::Tool);
    SaveTasmoShot(dlg, "network-interface");

    // Auto keeps its own name as the address but takes the broadcast of the first local entry,
    // here eth0.
    EXPECT_EQ(dlg.GetIp(), "Auto");
    EXPECT_EQ(dlg.GetBroadcast(), "192.168.1.255");
    Choose(dlg, 2);
    EXPECT_EQ(dlg.GetIp(), "10.0.0.5");
    EXPECT_EQ(dlg.GetBroadcast(), "10.255.255.255");
    Choose(dlg, 3);
    EXPECT_EQ(dlg.GetIp(), "127.0.0.1");
    EXPECT_EQ(dlg.GetBroadcast(), "127.0.0.1");
}

TEST(TasmoGetNiDlg, OnlyPrivateLookingIpv4AddressesQualify)
{
    for (const char* ip : {"172.31.0.9", "2.0.0.11", "192.168.0.1", "10.0.0.1"})
        EXPECT_TRUE(CGetNiDlg::IsLocalAddress(ip)) << ip;
    for (const char* ip : {"100.64.0.1", "127.0.0.1", "169.254.3.4", "20.1.1.1", "192.168.1.300", "fe80::1", ""})
        EXPECT_FALSE(CGetNiDlg::IsLocalAddress(ip)) << ip;
}

TEST(TasmoGetNiDlg, WithoutALocalAddressBothChoicesSearchThisComputer)
{
    // Neither entry qualifies, so Auto has no interface to take a broadcast from and falls back to
    // the loopback address.
    CGetNiDlg dlg(nullptr, {{"lo", "127.0.0.1", ""}, {"cgn", "100.64.0.1", "100.127.255.255"}});
    EXPECT_EQ(Items(dlg), QStringList({"Auto", "Localhost : 127.0.0.1"}));
    EXPECT_EQ(dlg.GetBroadcast(), "127.0.0.1");
    Choose(dlg, 1);
    EXPECT_EQ(dlg.GetBroadcast(), "127.0.0.1");
}

TEST(TasmoGetNiDlg, APointToPointLinkHasNoBroadcast)
{
    // The address qualifies, so the empty broadcast is passed on as it is; the loopback fallback
    // applies only when no address qualifies.
    CGetNiDlg dlg(nullptr, {{"ppp0", "10.8.0.2", ""}});
    EXPECT_EQ(dlg.GetBroadcast(), "");
    Choose(dlg, 1);
    EXPECT_EQ(dlg.GetIp(), "10.8.0.2");
    EXPECT_EQ(dlg.GetBroadcast(), "");
}

TEST(TasmoGetNiDlg, CancelAndOkAnswerTheDialog)
{
    for (auto button : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
        CGetNiDlg dlg(nullptr, EXAMPLE);
        // exec() blocks in its own event loop, so the click is queued beforehand and runs once
        // that loop has started.
        QTimer::singleShot(0, &dlg, [&dlg, button]() {
            QTest::mouseClick(dlg.findChild<QDialogButtonBox*>()->button(button), Qt::LeftButton);
        });
        EXPECT_EQ(dlg.exec(), button == QDialogButtonBox::Ok ? QDialog::Accepted : QDialog::Rejected);
    }
}
