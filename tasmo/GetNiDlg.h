#ifndef TASMO_GETNIDLG_H
#define TASMO_GETNIDLG_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;

namespace tasmo {

// One address entry of a network interface, as the system reports it.
struct CNiEntry {
    QString interfaceName;   // human-readable
    QString ip;
    QString broadcast;       // empty on a point-to-point link
};

// Every address entry of every interface, in the system's order.
QList<CNiEntry> SystemNetworkEntries();

// Asks on which local address Tasmo works, before its first bind: "Auto", each address of
// a private-looking IPv4 network, and this computer alone.
class CGetNiDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CGetNiDlg(QWidget* parent = nullptr, const QList<CNiEntry>& entries = SystemNetworkEntries());

    QString GetIp() const;
    QString GetBroadcast() const;

    // Whether an address is offered (IPv4 starting 192, 172, 10 or 2).
    static bool IsLocalAddress(const QString& ip);

private:
    QComboBox* m_pCombo = nullptr;
    QStringList m_addresses;
    QStringList m_broadcasts;
};

} // namespace tasmo

#endif
