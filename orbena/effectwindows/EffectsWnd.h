#ifndef ORBENA_EFFECTSWND_H
#define ORBENA_EFFECTSWND_H

#include <QWidget>

#include <memory>

#include "effects/EffectGenerator.h"
#include "effects/EffectType.h"

class CCurveEffect;
class CEffectsList;
class CFixture;
class CGradientEffect;
class CMatrix;
class CMatrixColorEffect;
class CPanTiltEffect;
class CTrichroEffect;
class QComboBox;
class QListWidgetItem;
class QPushButton;
class QScrollArea;

namespace orbena {

class CFixtureLevels;
class CScene;
class CShow;
class IEffectsHost;

// Orbena's effects panel: the effect kinds that suit the selection, and once one is
// pressed the editor of that kind, on the window's own generator, with the channel list
// and Generate, New and Close. The window plays nothing itself: the main window's tick
// plays the open editor. Generate and New write the computed effect into the current
// scene or program as ordinary steps (EffectsWndWrite.cpp).
class CEffectsWnd : public QWidget
{
    Q_OBJECT

public:
    enum { NB_KINDS = 8 };

    CEffectsWnd(CShow& show, std::unique_ptr<IEffectsHost> host, QWidget* parent);
    ~CEffectsWnd() override;

    // The entries' enabled states from the selection; an open editor is left alone.
    void UpdateSelection();
    void UpdateShow() { UpdateSelection(); }
    void UpdateLanguage();
    // The list or the editor, and the buttons, locked while the show plays.
    void StartPlaying();
    void StopPlaying();
    // The rows of the open colour effect's channel choice.
    void UpdateChannelList();

    // Which fixtures and beams an effect of `kind` drives: the generator's targets.
    void UpdateSelectedFixtures(eEffect kind);
    // The open effect becomes the default of its kind.
    void CopyEffect();
    // Writes the computed effect into the current scene.
    void AddEffect();
    void ShowEffectsListWnd();
    void ReleaseEffectWnd();
    bool IsEntryEnabled(int row) const;
    IEffectsHost& Host() const { return *m_host; }

    // The writers: each inserts its steps into the scene from `pos`, which then points just
    // past the last new step.
    void AddTrichroEffect(CTrichroEffect* effect, CScene* scene, int& pos);
    void AddPanTiltEffect(CPanTiltEffect* effect, CScene* scene, int& pos);
    void AddGradientEffect(CGradientEffect* effect, CScene* scene, int& pos);
    void AddMatrixColorEffect(CMatrixColorEffect* effect, CScene* scene, bool fadeSteps, int& pos);
    void AddCurveEffect(CCurveEffect* effect, CScene* scene, int& pos);
    // One curve frame into one fixture's record; `index`: the fixture's place in the curve's
    // tables.
    void SetCurveEffect(CCurveEffect* effect, CFixture* fixture, CFixtureLevels* levels, int index, int frame);

    CShow& m_show;
    QScrollArea* scrollArea;
    CEffectsList* effectsList;
    QComboBox* channelList;
    QPushButton* generateButton;
    QPushButton* newButton;
    QPushButton* closeButton;
    QListWidgetItem* items[NB_KINDS] = {};
    CEffectGenerator m_EffectGenerator;
    CMatrix* m_pSelMatrix = nullptr;   // not owned
    eEffect m_openKind = EFFECT_NONE;  // the open editor's kind
    bool m_bColorPickerShown = false;
    bool m_bPanTiltHidden = false;
    bool m_bFillingChannels = false;

public slots:
    void OnSelChanged(QListWidgetItem* item);
    void OnChannelChanged(int row);
    void OnGenerate();
    void OnNew();
    void OnClose();

private:
    void FillList();
    // Flags an entry enabled (not selectable) or disabled (selectable only).
    void EnableEntry(int row, bool enable);
    // The colour writers' shared loop: one step per frame from the colour records.
    void AddColorSteps(CEffect* effect, CScene* scene, int& pos, int fade, int wait, CMatrix* matrix,
                       const QList<int>* fades);

    std::unique_ptr<IEffectsHost> m_host;
};

} // namespace orbena

#endif
