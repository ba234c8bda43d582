#ifndef WIZARDSTARTWND_H
#define WIZARDSTARTWND_H

#include "frame/OBOem.h"

#include <QWidget>

class CWizardCheckBox;
class QComboBox;
class QLabel;

// The wizard's first page: which transports to search, and the language.
class CWizardStartWnd : public QWidget
{
    Q_OBJECT

public:
    CWizardStartWnd(eSoftwareType softwareType, QWidget* parent);

    // The texts of this page are not translated; keeps the language combo on the
    // current language.
    void UpdateLanguage();
    // The flag of language 0 to 14; other values change nothing.
    void UpdateLanguageIcon(int language);

    CWizardCheckBox* UsbBox() const { return m_pUsb; }
    CWizardCheckBox* EthernetBox() const { return m_pEthernet; }
    CWizardCheckBox* WifiBox() const { return m_pWifi; }
    QComboBox* LanguageCombo() const { return m_pLanguage; }
    QLabel* FlagLabel() const { return m_pFlag; }

signals:
    void updateLanguage();

public slots:
    void OnCheckUSB();
    void OnCheckEthernet();
    void OnCheckWifi();
    void OnLanguageChanged(int index);

private:
    // One row: the box, the transport's picture and its name; hidden when not offered.
    QWidget* AddRow(CWizardCheckBox* box, int icon, const QString& name, bool offered);

    CWizardCheckBox* m_pUsb;
    CWizardCheckBox* m_pEthernet;
    CWizardCheckBox* m_pWifi;
    QLabel* m_pFlag;
    QComboBox* m_pLanguage;
};

#endif
