#ifndef EDITORSTANDINS_H
#define EDITORSTANDINS_H

#include <QStringList>

#include "pages/PageEditors.h"

class QLabel;
class QPushButton;

// What stands in for the editors not built yet: a titled pane
// with a "Close" button that closes the editor as the real one's would. Each keeps a log
// of the calls it received ("SetScene Name", "UpdateSteps 2", ...), which tests read.

class CEditEffectStandIn : public CEditEffectWndBase
{
    Q_OBJECT

public:
    explicit CEditEffectStandIn(QWidget* parent);
    void SetScene(CEffectScene* scene, bool bFlag) override;
    void UpdateEnableDmx() override { calls << QStringLiteral("UpdateEnableDmx"); }
    void EditEffect(eEffect eType) override;
    void UpdateSelection() override { calls << QStringLiteral("UpdateSelection"); }
    void UpdateLanguage() override { calls << QStringLiteral("UpdateLanguage"); }
    void OnTimer(int) override { ++ticks; }
    void KeyPressEvent(int nKey) override { calls << QStringLiteral("Key %1").arg(nKey); }

    QStringList calls;
    int ticks = 0;
    QPushButton* pCloseBtn;
    QLabel* pName = nullptr;
};

class CEffectsStandIn : public CEffectsWndBase
{
    Q_OBJECT

public:
    CEffectsStandIn(CEffectGenerator* generator, QWidget* parent);
    void SetEffect(CScene* scene, eEffect eType, bool bEdit) override;
    bool IsEdit() const override { return bEdit; }
    void OnParams() override;
    void UpdateSelection(CEffect*) override { calls << QStringLiteral("UpdateSelection"); }
    void UpdateLanguage() override { calls << QStringLiteral("UpdateLanguage"); }
    void OnTimer(int) override { ++ticks; }

    CEffectGenerator* generator;
    bool bEdit = false;
    QStringList calls;
    int ticks = 0;
    // "Close" leaves to the grid; "Cancel" drops the effect.
    QPushButton* pCloseBtn;
    QLabel* pName = nullptr;
    QPushButton* pCancelBtn;
};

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
