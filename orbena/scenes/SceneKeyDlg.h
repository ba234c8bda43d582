#ifndef ORBENA_SCENEKEYDLG_H
#define ORBENA_SCENEKEYDLG_H

#include "frame/TriggerLearn.h"
#include "widgets/LearnDialog.h"

class QTabWidget;

namespace orbena {

class CScene;
class CSceneMediaTab;
class CSceneTriggerTab;

// The scene properties dialog of one scene or program: how it is triggered (learnt from the
// next event while the Triggers tab is shown) and how its live-board button and media
// behave. The scene changes only on OK.
class CSceneKeyDlg : public CLearnDialog, public ITriggerLearn
{
    Q_OBJECT

public:
    CSceneKeyDlg(CScene* scene, QWidget* parent);

    // Input reaches the Triggers tab only while it is the current one.
    void MidiEvent(int type, int channel, int number, int value) override;
    void DmxInEvent(int universe) override;
    void StandAloneTrigger(unsigned char& button, unsigned char& remote, unsigned char& contact,
                           bool polled) override;
    void CheckSaTriggers(unsigned char button, unsigned char remote, unsigned char contact) override;

    CScene* pScene;
    QTabWidget* pTabWidget = nullptr;
    CSceneTriggerTab* pTriggerTab = nullptr;
    CSceneMediaTab* pMediaTab = nullptr;

protected:
    // The trigger tab's, then the media tab's.
    void Apply() override;
    // Any other key names the shortcut, on the Triggers tab only.
    void OtherKey(const QString& text) override;

private:
    bool TriggersShown() const;
};

} // namespace orbena

#endif
