#ifndef EDITORSTANDINS_H
#define EDITORSTANDINS_H

#include <QStringList>

#include "pages/PageEditors.h"

class QLabel;
class QPushButton;

// What stands in for the scene editors until their issues land: a titled pane with a
// "Close" button that closes the editor as the real one's would. Each keeps a log
// of the calls it received ("SetScene Name", "UpdateSteps 2", ...), which tests read.

class CEditSceneStandIn : public CEditSceneWndBase
{
    Q_OBJECT

public:
    explicit CEditSceneStandIn(QWidget* parent);
    void SetScene(CPage* page, CScene* scene, bool bPlaying) override;
    void UpdateEnableDmx() override { calls << QStringLiteral("UpdateEnableDmx"); }
    void SetDisplayMode(bool bSteps) override;
    void UpdateSteps(int iRow) override { calls << QStringLiteral("UpdateSteps %1").arg(iRow); }
    void UpdateSceneLen() override { calls << QStringLiteral("UpdateSceneLen"); }
    void UpdateSelection() override { calls << QStringLiteral("UpdateSelection"); }
    void UpdateLanguage() override { calls << QStringLiteral("UpdateLanguage"); }
    void OnTimer(int) override { ++ticks; }
    void UpdateCurStep(CScene*) override { calls << QStringLiteral("UpdateCurStep"); }
    void KeyPressEvent(int nKey) override { calls << QStringLiteral("Key %1").arg(nKey); }
    void AddUndoPoint(int nType, const QString& strText) override;

    QStringList calls;
    int ticks = 0;
    QPushButton* pCloseBtn;
    QLabel* pName = nullptr;
};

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
