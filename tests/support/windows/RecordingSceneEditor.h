#ifndef RECORDINGSCENEEDITOR_H
#define RECORDINGSCENEEDITOR_H

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "pages/PageEditors.h"
#include "pages/PagesWnd.h"
#include "playback/Scene.h"

// A scene editor that writes down what the pages window asked of it ("SetScene Name 0",
// "UpdateSteps 2", ...) and closes on its "Close" button, for the tests of the pages and
// main windows that are about the window around the editor, not the editor.
class CRecordingSceneEditor : public CEditSceneWndBase
{
    Q_OBJECT

public:
    explicit CRecordingSceneEditor(QWidget* parent) : CEditSceneWndBase(parent)
    {
        auto* layout = new QVBoxLayout(this);
        pName = new QLabel(this);
        pCloseBtn = new QPushButton(QStringLiteral("Close"), this);
        layout->addWidget(pName);
        layout->addWidget(pCloseBtn);
        connect(pCloseBtn, &QPushButton::clicked, this, &CRecordingSceneEditor::closeWnd);
    }
    // The pages window makes recording editors from now on.
    static void InstallOn(CPagesWnd* pages)
    {
        pages->editorFactories.sceneEditor = [](CShow&, QWidget* parent) { return new CRecordingSceneEditor(parent); };
    }

    void SetScene(CPage*, CScene* scene, bool bPlaying) override
    {
        const QString name = scene ? scene->name : QStringLiteral("-");
        calls << QStringLiteral("SetScene %1 %2").arg(name).arg(bPlaying);
        pName->setText(name);
    }
    void UpdateEnableDmx() override { calls << QStringLiteral("UpdateEnableDmx"); }
    void SetDisplayMode(bool bSteps) override { calls << (bSteps ? QStringLiteral("Steps") : QStringLiteral("Masks")); }
    void UpdateSteps(int iRow) override { calls << QStringLiteral("UpdateSteps %1").arg(iRow); }
    void UpdateSceneLen() override { calls << QStringLiteral("UpdateSceneLen"); }
    void UpdateSelection() override { calls << QStringLiteral("UpdateSelection"); }
    void UpdateLanguage() override { calls << QStringLiteral("UpdateLanguage"); }
    void OnTimer(int) override { ++ticks; }
    void UpdateCurStep(CScene*) override { calls << QStringLiteral("UpdateCurStep"); }
    void KeyPressEvent(int nKey) override { calls << QStringLiteral("Key %1").arg(nKey); }
    void AddUndoPoint(int nType, const QString& strText) override
    {
        calls << QStringLiteral("Undo %1 %2").arg(nType).arg(strText);
    }

    QStringList calls;
    int ticks = 0;
    QPushButton* pCloseBtn;
    QLabel* pName;
};

#endif
