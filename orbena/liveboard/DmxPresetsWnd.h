#ifndef ORBENA_DMXPRESETSWND_H
#define ORBENA_DMXPRESETSWND_H

#include <QList>
#include <QWidget>

class CFixtureProfile;
class COBChannel;
class QHBoxLayout;

namespace orbena {

class CColorPresetCtrl;
class CDimmerPresetWnd;
class CPanTiltWnd;
class CSelPresetsWnd;

// The level panel of the selection: colour pickers, pan/tilt windows and either the row of
// channel panels of the selection's shared profile or the common dimmer panels. Every
// control writes into the show for all selected fixtures; the panel refreshes them from
// the scene layer of the first selected fixture when asked.
class CDmxPresetsWnd : public QWidget
{
    Q_OBJECT
public:
    explicit CDmxPresetsWnd(QWidget* parent);
    ~CDmxPresetsWnd() override;

    void Clear();
    void AddPresets();
    void CreateColorPickers();
    void CreatePanTiltWnds();
    void CreateDimmerWnds(CFixtureProfile* profile);
    void ReleasePresetsWnd();
    void UpdateDmxLevels();
    void UpdateTriggers();
    void UpdateActivChannels();
    void ShowActivMode();
    void HideActivMode();
    void UpdateDisplayMode();
    void UpdateLanguage();
    // Digit keys give a fader the keyboard focus; never takes the key.
    bool OnKeyPressed(int key, bool ctrl);

    // The effects window borrows the colour picker and the pan/tilt window.
    void ShowColorPicker();
    void HideColorPicker();
    void ShowPanTiltWnd();
    void HidePanTiltWnd();

    QHBoxLayout* m_pLayout;
    COBChannel* m_pDimmerChannel;        // owned
    COBChannel* m_pMasterDimmerChannel;  // owned
    QList<CSelPresetsWnd*> m_rows;       // owned, one per profile met
    int m_iCurRow = -1;
    bool m_bColorShown = false;
    bool m_bMasterColorShown = false;
    bool m_bPanTiltShown = false;
    bool m_bMasterPanTiltShown = false;
    bool m_bDimmerShown = false;
    bool m_bMasterDimmerShown = false;
    bool m_bActivModeShown = false;
    CColorPresetCtrl* m_pColorPicker = nullptr;
    CColorPresetCtrl* m_pMasterColorPicker = nullptr;
    CPanTiltWnd* m_pPanTiltWnd = nullptr;
    CPanTiltWnd* m_pMasterPanTiltWnd = nullptr;
    CDimmerPresetWnd* m_pDimmerWnd = nullptr;
    CDimmerPresetWnd* m_pMasterDimmerWnd = nullptr;

    CSelPresetsWnd* CurrentRow() const { return m_rows.value(m_iCurRow); }

public slots:
    void OnColorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG, unsigned char ucMG, unsigned char ucB,
                        unsigned char ucMB, unsigned char ucW, unsigned char ucMW);
    void OnMasterColorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG, unsigned char ucMG,
                              unsigned char ucB, unsigned char ucMB, unsigned char ucW, unsigned char ucMW);
    void OnColorChannelChanged(int iChan, unsigned char ucLevel, unsigned char ucMLevel);
    void OnMasterColorChannelChanged(int iChan, unsigned char ucLevel, unsigned char ucMLevel);
    void OnPanTiltChanged(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan, unsigned char ucMTilt);
    void OnMasterPanTiltChanged(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan,
                                unsigned char ucMTilt);
    void OnPanTiltChannelChanged(int iChan, unsigned char ucLevel, unsigned char ucMLevel);
    void OnMasterPanTiltChannelChanged(int iChan, unsigned char ucLevel, unsigned char ucMLevel);
    void OnColorModeChanged(int iChan, bool bActiv);
    void OnMasterColorModeChanged(int iChan, bool bActiv);
    void OnPanTiltModeChanged(int iChan, bool bActiv);
    void OnMasterPanTiltModeChanged(int iChan, bool bActiv);

private:
    CColorPresetCtrl* NewColorPicker(int kind, bool white, bool b16, bool master);
    CPanTiltWnd* NewPanTiltWnd(bool master, CFixtureProfile* profile);
    CDimmerPresetWnd* NewDimmerWnd(CFixtureProfile* profile, bool master);
    void RefreshColor(CColorPresetCtrl* picker, bool master);
    void RefreshPanTilt(CPanTiltWnd* wnd, bool master);
    void MarkColorTriggers(CColorPresetCtrl* picker, bool master);
    void MarkPanTiltTriggers(CPanTiltWnd* wnd, bool master);
    void SetActivModeShown(bool shown);
    bool Percent() const;
};

} // namespace orbena

#endif
