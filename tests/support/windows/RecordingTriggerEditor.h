#ifndef RECORDINGTRIGGEREDITOR_H
#define RECORDINGTRIGGEREDITOR_H

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "pages/PageEditors.h"
#include "pages/PagesWnd.h"
#include "show/TriggerButton.h"

// A trigger-button editor that writes down what the pages window asked of it ("SetTrigger
// T1", "UpdateLanguage") and closes on its "Close" button, for the tests of the windows
// around the editor.
class CRecordingTriggerEditor : public CEditTriggerWndBase
{
    Q_OBJECT

public:
    explicit CRecordingTriggerEditor(QWidget* parent) : CEditTriggerWndBase(parent)
    {
        auto* layout = new QVBoxLayout(this);
        pName = new QLabel(this);
        pCloseBtn = new QPushButton(QStringLiteral("Close"), this);
        layout->addWidget(pName);
        layout->addWidget(pCloseBtn);
        connect(pCloseBtn, &QPushButton::clicked, this, &CRecordingTriggerEditor::closeWnd);
    }
    // The pages window makes recording editors from now on.
    static void InstallOn(CPagesWnd* pages)
    {
        pages->editorFactories.triggerEditor = [](CShow&, QWidget* parent) { return new CRecordingTriggerEditor(parent); };
    }

    void SetTrigger(CTriggerButton* button) override
    {
        calls << QStringLiteral("SetTrigger %1").arg(button ? button->name : QStringLiteral("-"));
        pName->setText(button ? button->name : QString());
    }
    void UpdateLanguage() override { calls << QStringLiteral("UpdateLanguage"); }

    QStringList calls;
    QPushButton* pCloseBtn;
    QLabel* pName;
};

#endif
