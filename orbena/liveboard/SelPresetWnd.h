#ifndef ORBENA_SELPRESETWND_H
#define ORBENA_SELPRESETWND_H

#include <QWidget>

class CFixture;
class CFixtureProfile;
class COBChannel;
class COBPreset;
class COBTrigger;
class CPresetModeCtrl;
class CSliderCtrl;
class CSliderTriggerCtrl;
class QLabel;
class QListWidgetItem;

namespace orbena {

class CColorPreview;
class CSelPresetsList;

// One channel of the selection's profile: its presets as an icon list, a fader (an MSB and
// an LSB fader for a 16-bit channel), the trigger button, the activ mode control and the
// channel's number. A fader move sets the channel in every selected fixture; the panel
// writes nothing itself but through the show's level edits.
class CSelPresetWnd : public QWidget
{
    Q_OBJECT
public:
    // `profile` may be null (a merged dimmer panel): the pictures are then the presets' own.
    CSelPresetWnd(COBChannel* channel, CFixtureProfile* profile, bool highlighted, bool percent, QWidget* parent);

    void AddPresetButton(COBPreset* preset, CFixtureProfile* profile);
    void SelectSlider();
    void SetDisplayMode(bool percent);
    void UpdateDimmerColor(unsigned char level);
    // Shows the scene layer's levels of `fixture`.
    virtual void UpdateDmxLevels(CFixture* fixture);
    // The trigger button's marks, repainted on a change.
    void SetTriggerMarks(bool midi, bool dmx);
    // The mode control's state, repainted on a change.
    void SetActivMode(int mode);

    COBChannel* GetChannel() const { return m_pChannel; }
    // The channel whose activ marks the mode control shows.
    virtual const COBChannel* ActivChannel() const { return m_pChannel; }
    bool IsHighlighted() const { return m_bHighlighted; }
    QListWidgetItem* GetSelectedItem() const { return m_pSelectedItem; }

    CSelPresetsList* m_pPresetsList = nullptr;
    CColorPreview* m_pColorPreview = nullptr;
    CSliderCtrl* m_pValueSlider = nullptr;
    CSliderCtrl* m_pFineSlider = nullptr;
    CSliderTriggerCtrl* m_pTrigger = nullptr;
    CPresetModeCtrl* m_pModeCtrl = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QLabel* m_pNumberLabel = nullptr;

public slots:
    virtual void OnPresetChanged(QListWidgetItem* item);
    virtual void OnPresetValueChanged(int value);
    virtual void OnPresetMValueChanged(int value);
    void OnTriggerPressed();
    void OnActivModeChanged(bool bActiv);

protected:
    void paintEvent(QPaintEvent* event) override;
    int Level(int value) const { return m_bPercent ? value * 255 / 100 : value; }
    int Shown(int level) const { return m_bPercent ? level * 100 / 255 : level; }
    // A fader at a shown value, only where it differs.
    static void ShowValue(CSliderCtrl* fader, int value);
    // Marks the channel activ when the show lets the current program's marks change.
    void MarkActiv();
    // Forgets the picked preset and scrolls the list to its first entries.
    void ForgetPick();
    // The mode control turned on: the faders' levels written again; off: the channel's
    // marks and levels cleared in the selection.
    virtual void WriteFaderLevels();
    virtual void ResetActivChannels();

    QListWidgetItem* m_pSelectedItem = nullptr;
    bool m_bUpdating = false;
    bool m_bHighlighted;
    bool m_bPercent;
    COBChannel* m_pChannel;
};

} // namespace orbena

#endif
