#ifndef EDITORSTANDINS_H
#define EDITORSTANDINS_H

#include <QStringList>

#include "pages/PageEditors.h"

class QLabel;
class QPushButton;

// What stands in for the editor not built yet: a titled pane
// with a "Close" button that closes the editor as the real one's would. Each keeps a log
// of the calls it received ("SetScene Name", "UpdateSteps 2", ...), which tests read.

class CEditTriggerStandIn : public CEditTriggerWndBase
{
    Q_OBJECT

public:
    explicit CEditTriggerStandIn(QWidget* parent);
    void SetTrigger(CTriggerButton* button) override;
    void UpdateLanguage() override { calls << QStringLiteral("UpdateLanguage"); }

    QStringList calls;
    QPushButton* pCloseBtn;
    QLabel* pName = nullptr;
};

#endif
