#ifndef RECORDINGEFFECTSWND_H
#define RECORDINGEFFECTSWND_H

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "pages/PageEditors.h"
#include "playback/Scene.h"

// An effects window for the pages window's tests: it records the calls it receives
// ("SetEffect Name 2 1", "OnParams", ...) and closes through its two buttons, "Close"
// (back to the grid) and "Cancel" (the effect dropped).
class CRecordingEffectsWnd : public CEffectsWndBase
{
public:
    CRecordingEffectsWnd(CEffectGenerator* gen, QWidget* parent) : CEffectsWndBase(parent), generator(gen)
    {
        auto* layout = new QVBoxLayout(this);
        pName = new QLabel(this);
        pCloseBtn = new QPushButton(QStringLiteral("Close"), this);
        pCancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
        layout->addWidget(pName);
        layout->addWidget(pCloseBtn);
        layout->addWidget(pCancelBtn);
        connect(pCloseBtn, &QPushButton::clicked, this, [this]() { emit closeWnd(true, false); });
        connect(pCancelBtn, &QPushButton::clicked, this, [this]() { emit closeWnd(true, true); });
    }

    // The pages window's factory of these.
    static CEffectsWndBase* Make(CEffectGenerator* generator, QWidget* parent)
    {
        return new CRecordingEffectsWnd(generator, parent);
    }

    void SetEffect(CScene* scene, eEffect eType, bool edit) override
    {
        bEdit = edit;
        const QString name = scene ? scene->name : QStringLiteral("-");
        calls << QStringLiteral("SetEffect %1 %2 %3").arg(name).arg(int(eType)).arg(edit);
        pName->setText(name);
    }
    bool IsEdit() const override { return bEdit; }
    void OnParams() override
    {
        calls << QStringLiteral("OnParams");
        emit closeWnd(false, false);
    }
    void UpdateSelection(CEffect*) override { calls << QStringLiteral("UpdateSelection"); }
    void UpdateLanguage() override { calls << QStringLiteral("UpdateLanguage"); }
    void OnTimer(int) override { ++ticks; }

    CEffectGenerator* generator;
    bool bEdit = false;
    QStringList calls;
    int ticks = 0;
    QLabel* pName;
    QPushButton* pCloseBtn;
    QPushButton* pCancelBtn;
};

#endif
