#ifndef TASMO_PARAMSCTRL_H
#define TASMO_PARAMSCTRL_H

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "TasmoPages.h"
#include "frame/OBPassword.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QUrl;

namespace tasmo {

class CIniFile;
class CSwitchCtrl;
class CSwitchIconCtrl;

// The store pages of the phone apps, opened from the parameters page.
extern const char* const ANDROID_STORE_URL;
extern const char* const IOS_STORE_URL;
// Opens a store page (tests record it; null restores the desktop's handler).
void SetStoreOpener(std::function<void(const QUrl&)> opener);

// The parameters page: the server Tasmo talks to, the page lock, the switches of the menu
// pages and of the button customisations, and the store links.
//
// The lock password is never kept as typed: the page holds its stored form and checks a
// typed answer against it. Unlocked with a password set, the field shows a masked
// placeholder that, left as it is, keeps the password.
class CParamsCtrl : public QWidget, public IParamsPage
{
    Q_OBJECT
public:
    CParamsCtrl(const CIniFile& ini, const QString& address, QWidget* parent = nullptr);

    void SetIp(const QString& text) override;
    void UpdateIp() override;
    QString GetIp() const override;
    void AddSerial(const QString& serial, const QString& address) override;
    bool IsServerListEmpty() const override { return m_addresses.isEmpty(); }

    // The stored form of the password to commit: the stored one when the field was left as
    // it is, none when it was emptied, a new one for a new text.
    QString GetPassWord();
    // The window's commit of the form GetPassWord() gave.
    void SetStoredPassword(const QString& stored);
    void Lock();
    void ShowCtrls();
    bool IsLocked() const { return m_bLocked; }

    const QStringList& Addresses() const { return m_addresses; }
    const QStringList& Labels() const { return m_labels; }
    // Cost of the stored form of a new password (tests lower it).
    int m_nPwdIterations = OB_PASSWORD_ITERATIONS;

signals:
    void mousePressed();
    void refresh();
    void pwdStateChanged(bool bState);
    void showMenu(int iMenu, bool bShow);
    void enableParam(int iParam, bool bEnable);

public slots:
    void OnSerialChanged(int nIndex);
    void OnRefresh();
    void OnPwdStateChanged(bool bState);
    void OnShowScenes(bool b);
    void OnShowPrograms(bool b);
    void OnShowColor(bool b);
    void OnShowChannels(bool b);
    void OnTextScenes(bool b);
    void OnIconScenes(bool b);
    void OnColorScenes(bool b);
    void OnAndroid();
    void OnIOS();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SetProtectedVisible(bool visible);
    void ShowStoredPassword();

    QLabel* m_pSerialPicture = nullptr;
    QComboBox* m_pServers = nullptr;
    QLabel* m_pIpPicture = nullptr;
    QLabel* m_pDots[3] = {};
    QLineEdit* m_pIp[4] = {};
    QPushButton* m_pRefresh = nullptr;
    QLabel* m_pLockPicture = nullptr;
    QLineEdit* m_pPassword = nullptr;
    CSwitchCtrl* m_pLockSwitch = nullptr;
    CSwitchIconCtrl* m_pPages[4] = {};
    CSwitchIconCtrl* m_pParams[3] = {};
    bool m_bFilling = false;
    bool m_bLocked = false;
    QString m_strStored;          // stored form, or a plain password of an older file
    bool m_bPasswordEdited = false;
    QStringList m_addresses;
    QStringList m_labels;
};

} // namespace tasmo

#endif
