#ifndef RECORDINGEFFECTSCENEEDITOR_H
#define RECORDINGEFFECTSCENEEDITOR_H

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "pages/PageEditors.h"
#include "pages/PagesWnd.h"
#include "playback/EffectScene.h"

// An effect-scene editor that writes down what the pages window asked of it ("SetScene
// Name 1", "EditEffect 2", ...) and closes on its "Close" button, for the tests of the
// windows around the editor.
class CRecordingEffectSceneEditor : public CEditEffectWndBase
{
    Q_OBJECT

public:
    explicit CRecordingEffectSceneEditor(QWidget* parent) : CEditEffectWndBase(parent)
    {
        auto* layout = new QVBoxLayout(this);
        pName = new QLabel(this);
        pCloseBtn = new QPushButton(QStringLiteral("Close"), this);
        layout->addWidget(pName);
        layout->addWidget(pCloseBtn);
        connect(pCloseBtn, &QPushButton::clicked, this, &CRecordingEffectSceneEditor::closeWnd);
    }
    // The pages window makes recording editors from now on.
    static void InstallOn(CPagesWnd* pages)
    {
        pages->editorFactories.effectSceneEditor = [](CShow&, QWidget* parent) {
            return new CRecordingEffectSceneEditor(parent);
        };
    }

    void SetScene(CEffectScene* scene, bool bFlag) override
    {
        const QString name = scene ? scene->name : QStringLiteral("-");
        calls << QStringLiteral("SetScene %1 %2").arg(name).arg(bFlag);
        pName->setText(name);
    }
    void UpdateEnableDmx() override { calls << QStringLiteral("UpdateEnableDmx"); }
    void EditEffect(eEffect eType) override
    {
        calls << QStringLiteral("EditEffect %1").arg(int(eType));
        emit editEffect(int(eType), true);
    }
    void UpdateSelection() override { calls << QStringLiteral("UpdateSelection"); }
    void UpdateLanguage() override { calls << QStringLiteral("UpdateLanguage"); }
    void OnTimer(int) override { ++ticks; }
    void KeyPressEvent(int nKey) override { calls << QStringLiteral("Key %1").arg(nKey); }

    QStringList calls;
    int ticks = 0;
    QPushButton* pCloseBtn;
    QLabel* pName;
};

#endif
