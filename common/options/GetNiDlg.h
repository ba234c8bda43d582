#ifndef GETNIDLG_H
#define GETNIDLG_H

#include <QDialog>
#include <QStringList>

class QComboBox;

// Asks for one local network interface; GetIp() gives the chosen entry's address, the
// caller decides by the dialog's result.
class CGetNiDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CGetNiDlg(QWidget* parent = nullptr);

    // Empty when there is no interface or no entry is selected.
    QString GetIp() const;
    int GetNbInterfaces() const { return m_listAddresses.size(); }

    QComboBox* m_pInterfaces = nullptr;

private:
    QStringList m_listAddresses;
};

#endif
