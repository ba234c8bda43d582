#ifndef WIZARDWARNINGWND_H
#define WIZARDWARNINGWND_H

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;

// The page the wizard shows when a chosen transport opened nothing: what to check, and
// another network interface to try at once.
class CWizardWarningWnd : public QWidget
{
    Q_OBJECT

public:
    explicit CWizardWarningWnd(QWidget* parent);

    // Shows the no-device text, and the no-network text with the network choice.
    void ShowWarning(bool noUsbDevice, bool noNetworkDevice);
    // Fills the network combo with the machine's addresses, the stored one selected.
    void InitNetworkInterfaces();
    void UpdateLanguage();

    QComboBox* NetworkCombo() const { return m_pNetwork; }
    QLabel* NoDeviceText() const { return m_pNoDevice; }
    QLabel* NoNetworkText() const { return m_pNoNetwork; }
    QLabel* NetworkLabel() const { return m_pNetworkLabel; }
    const QStringList& Addresses() const { return m_addresses; }

signals:
    void openAgain();

public slots:
    void OnNIDevicesChanged(int index);

private:
    QLabel* m_pNoDevice;
    QLabel* m_pNoNetwork;
    QLabel* m_pNetworkLabel;
    QComboBox* m_pNetwork;
    QStringList m_addresses;
    // Set while the combo is filled, and after a change until it is filled again: one
    // change reruns the opening once.
    bool m_bFilling = false;
    bool m_bConnected = false;
};

#endif
