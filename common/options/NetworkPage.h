#ifndef NETWORKPAGE_H
#define NETWORKPAGE_H

#include <QList>
#include <QStringList>

#include "options/OptionPage.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The local interface of each network service (the network DMX interfaces, Art-Net, the
// 3D-visualiser link, the phone/tablet server) with its state, the switches of the two
// servers, and the serial ports. Every choice is stored when made: a service binds again
// on its new address the next time it connects. Orbena's build has no serial ports (they
// are Dravik's triggers) and chooses when the phone/tablet server starts: that choice alone
// waits for Apply().
class CNetworkPage : public COptionPage
{
    Q_OBJECT
public:
    enum { SERVICE_DEVICES, SERVICE_ARTNET, SERVICE_3D, SERVICE_SP_SERVER, NB_SERVICES };

    explicit CNetworkPage(QWidget* parent = nullptr);

    void Apply() override;
    void UpdateLanguage() override;
    void InitNetworkInterfaces();
    const QStringList& GetAddresses() const { return m_listAddresses; }

public slots:
    // The dialog calls it each time the page is shown.
    void UpdateNetworkInterfaces();
    void OnNIDevicesChanged(int index);
    void OnNIArtNetChanged(int index);
    void OnNI3DChanged(int index);
    void OnNISpServerChanged(int index);
    void On3DServer();
    void OnSmartPhoneServer();

private:
    QGroupBox* CreateServiceGroup(int service, const QString& title);
    bool IsServiceUp(int service) const;
    void UpdateServerButtons();
    void BuildSerialGroup();
    void BuildServerStart();

    QStringList m_listAddresses;

public:
    QList<QCheckBox*> m_listComPorts;
    QGroupBox* m_pGroups[NB_SERVICES] = {};
    QLabel* m_pLabels[NB_SERVICES] = {};
    QComboBox* m_pInterfaces[NB_SERVICES] = {};
    QLabel* m_pStates[NB_SERVICES] = {};
    QPushButton* m_p3DServer = nullptr;
    QPushButton* m_pSpServer = nullptr;
    QGroupBox* m_pComGroup = nullptr;       // Orbena: none
    QLabel* m_pComLabel = nullptr;
    // Orbena: when the phone/tablet server starts (by hand, at program start, with the live
    // board), in that order; none in Dravik.
    enum { NB_SERVER_STARTS = 3 };
    QRadioButton* m_pServerStart[NB_SERVER_STARTS] = {};
};

#endif
