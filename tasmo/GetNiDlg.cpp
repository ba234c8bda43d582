/*
 * Fills a combo box with the usable IPv4 addresses of the given entries, between a leading "Auto"
 * and a closing loopback item. The combo, m_addresses and m_broadcasts run in parallel: one index
 * finds the label, the address and its broadcast, so each item must be added to all three. GetIp()
 * and GetBroadcast() read the choice through that index.
 */
#include "GetNiDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace tasmo {

QList<CNiEntry> SystemNetworkEntries()
{
    QList<CNiEntry> entries;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : iface.addressEntries())
            entries << CNiEntry{iface.humanReadableName(), entry.ip().toString(), entry.broadcast().toString()};
    }
    return entries;
}

bool CGetNiDlg::IsLocalAddress(const QString& ip)
{
    static const QRegularExpression local(QRegularExpression::anchoredPattern(
        QStringLiteral("((192|172|10|2)(\\.|$))(([0-2]?[0-9][0-9]?)(\\.|$)){3}")));
    return local.match(ip).hasMatch();
}

CGetNiDlg::CGetNiDlg(QWidget* parent, const QList<CNiEntry>& entries)
    : QDialog(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Network Interface"));
    setFixedSize(200, 100);
    setAutoFillBackground(true);

    auto* label = new QLabel(QStringLiteral("Select Network Interface :"), this);
    m_pCombo = new QComboBox(this);

    m_pCombo->addItem(QStringLiteral("Auto"));
    m_addresses << QStringLiteral("Auto");
    // A place holder, replaced below once it is known which broadcast "Auto" uses.
    m_broadcasts << QString();
    bool found = false;
    for (const CNiEntry& entry : entries) {
        if (!IsLocalAddress(entry.ip))
            continue;
        m_pCombo->addItem(entry.interfaceName + QStringLiteral(" : ") + entry.ip);
        m_addresses << entry.ip;
        m_broadcasts << entry.broadcast;
        // "Auto" borrows the broadcast of the first offered address, so the order of the entries
        // decides it.
        if (!found) {
            m_broadcasts[0] = entry.broadcast;
            found = true;
        }
    }
    // IsLocalAddress() refuses 127.x, so loopback is added by hand and appears once, even with no
    // network.
    const QString loopback = QStringLiteral("127.0.0.1");
    m_pCombo->addItem(QStringLiteral("Localhost : ") + loopback);
    m_addresses << loopback;
    m_broadcasts << loopback;
    if (!found)
        m_broadcasts[0] = loopback;
    m_pCombo->setCurrentIndex(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(label);
    layout->addWidget(m_pCombo);
    layout->addStretch();
    layout->addWidget(buttons);
}

QString CGetNiDlg::GetIp() const
{
    // For the first item this is the word "Auto", not an address; the caller has to handle it. An
    // index out of range gives an empty text.
    const int index = m_pCombo->currentIndex();
    return index < 0 || index >= m_addresses.size() ? QString() : m_addresses[index];
}

QString CGetNiDlg::GetBroadcast() const
{
    if (m_addresses.isEmpty())
        return QString();
    // Unlike GetIp(), the first item gives a real address here: the first network's broadcast, or
    // loopback when none was offered.
    const int index = m_pCombo->currentIndex();
    return index < 0 || index >= m_broadcasts.size() ? QString() : m_broadcasts[index];
}

} // namespace tasmo
