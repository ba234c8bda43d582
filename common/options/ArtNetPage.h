#ifndef ARTNETPAGE_H
#define ARTNETPAGE_H

#include <QStringList>

#include "options/OptionPage.h"

class CArtNetInputTab;
class CArtNetOutputTab;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

// The Art-Net link: the interface its socket binds, and the output and input tabs (Orbena:
// the output settings alone, without tabs). Every control acts when it changes; the page
// keeps the base's empty Apply().
class CArtNetPage : public COptionPage
{
    Q_OBJECT
public:
    explicit CArtNetPage(QWidget* parent = nullptr);

    void UpdateLanguage() override;
    void InitNetworkInterfaces();
    const QStringList& GetAddresses() const { return m_listAddresses; }

public slots:
    // The combo follows the stored address (none selected when the machine lacks it).
    void UpdateNetworkInterface();
    void OnNIArtNetChanged(int index);
    void Connect();

public:
    QLabel* m_pLabel = nullptr;
    QComboBox* m_pInterfaces = nullptr;
    QPushButton* m_pConnect = nullptr;
    QTabWidget* m_pTabs = nullptr;        // Orbena: none

private:
    QStringList m_listAddresses;

public:
    CArtNetOutputTab* m_pOutputTab = nullptr;
    CArtNetInputTab* m_pInputTab = nullptr;  // Orbena: none
};

#endif
