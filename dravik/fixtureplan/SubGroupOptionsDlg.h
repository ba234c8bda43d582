#ifndef SUBGROUPOPTIONSDLG_H
#define SUBGROUPOPTIONSDLG_H

#include <QDialog>

class CColorLabel;
class CSubGroup;
class QLineEdit;
class QPushButton;

// Name, button colour and trigger of one sub-group. The name and colour are written at
// OK; a trigger accepted in its own dialog is changed at once and stays changed.
class CSubGroupOptionsDlg : public QDialog
{
    Q_OBJECT

public:
    CSubGroupOptionsDlg(CSubGroup* pSubGroup, QWidget* parent);

    CSubGroup* m_pSubGroup;
    QLineEdit* m_pName;
    CColorLabel* m_pColor;
    QPushButton* m_pTrigger;
    QPushButton* m_pDefaultColor;

public slots:
    void OnColor();
    void OnDefaultColor();
    void OnTriggers();
    void OnOk();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The colour every new sub-group starts with.
QColor DefaultSubGroupColor();

#endif
