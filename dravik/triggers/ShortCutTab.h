#ifndef SHORTCUTTAB_H
#define SHORTCUTTAB_H

#include <QWidget>

#include <memory>

class COBTrigger;
class CTriggerKeyRow;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;

// The trigger dialog's "Shortcuts" tab: the key of a binding (with the value a key sets
// on a slider binding) and the stand-alone device's button, remote button and contact.
class CShortCutTab : public QWidget
{
    Q_OBJECT

public:
    CShortCutTab(COBTrigger* pTrigger, QWidget* parent);
    ~CShortCutTab() override;

    void Apply();
    // A key typed into the dialog: its text (empty for a key without one).
    void KeyPressEvent(const QString& text);
    void CheckSaTriggers(unsigned char button, unsigned char remote, unsigned char contact);

    COBTrigger* pTrigger;
    std::unique_ptr<CTriggerKeyRow> pKeyRow;
    // The key row's controls, as the dialog's callers reach them.
    QComboBox* pComboKey;
    QLabel* pLabelValue;
    QSpinBox* pSpinValue;
    QGroupBox* pGroupSa;
    QComboBox* pComboButtons;
    QComboBox* pComboRemote;
    QComboBox* pComboContacts;
    QCheckBox* pCheckSaTriggers;

public slots:
    void OnCheckSaTriggers(int state);
};

#endif
