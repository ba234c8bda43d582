#ifndef PRESETEFFECTWND_H
#define PRESETEFFECTWND_H

#include <QList>

#include <functional>

#include "effecteditors/EffectWnd.h"
#include "effecteditors/EffectWndFaces.h"
#include "effects/PresetEffect.h"

class CChannelEffectList;
class CPresetEffectList;
class IPagesHost;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QRadioButton;

// The pane of a preset effect: channel types and presets of the patch's profiles, and the
// range, in percent or DMX values, the effect drives them over. It has no preview and
// computes nothing.
class CPresetEffectWnd : public CEffectWnd, public IPresetsChanModeWnd
{
    Q_OBJECT

public:
    // `effect` (may be null) is copied; the window never deletes its copy.
    CPresetEffectWnd(CPresetEffect* effect, CEffectGenerator* generator, QWidget* parent);

    void UpdateLanguage() override;
    void UpdateSelection(CMatrix*) override {}

    void UpdateEffectLists();
    // IPresetsChanModeWnd: the channel controls mark the effect's channel types.
    void UpdatePresetsChanMode() override;
    // One preset per channel: the newest selected preset unselects the others the effect
    // holds on its channels (and drops them from `items`).
    void CheckSelectedPresets(QList<QListWidgetItem*>& items);

    // The main window as the pages window sees it (the effects window's, by default).
    std::function<IPagesHost*()> pagesHost;

    CPresetEffect* effect;    // the copy, owned by the generator
    bool busy = false;
    QLabel* channelLabel;
    QLabel* presetLabel;
    CChannelEffectList* channelList;
    CPresetEffectList* presetList;
    QRadioButton* percentRadio;
    QRadioButton* dmxRadio;
    QComboBox* percentMaxCombo;
    QComboBox* percentMinCombo;
    QComboBox* dmxMaxCombo;
    QComboBox* dmxMinCombo;
    QCheckBox* cursorCheck;

public slots:
    void OnSelChannelChanged();
    void OnSelPresetChanged();
    void OnClickedPercent(bool checked);
    void OnClickedDmx(bool checked);
    void OnPercentMinChanged(int nIndex);
    void OnPercentMaxChanged(int nIndex);
    void OnDmxMinChanged(int nIndex);
    void OnDmxMaxChanged(int nIndex);
    void OnCheckCursor(int state);

private:
    void BuildLayout();
    // A range's min or max from its combo; the other end follows when they would cross.
    void SetRangeEnd(int& end, int& other, bool isMin, int value, QComboBox* otherCombo);
    // Shows the stored range in one pair and blanks the other.
    void ShowRange(bool percent);
};

#endif
