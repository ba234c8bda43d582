#ifndef PRESETSWND_H
#define PRESETSWND_H

#include <QList>
#include <QWidget>

#include "fixtures/OBTypes.h"
#include "frame/WindowLink.h"
#include "show/ShowWindows.h"

class CColorPresetCtrl;
class CFixtureProfile;
class CSelPresetsWnd;
class CShow;
class QHBoxLayout;

// The presets tool window: the panel of the current selection's profiles, kept and shown
// again whenever the selection has exactly those profiles, and the effect editors' own
// colour picker while a colour effect is edited without colour channels selected.
class CPresetsWnd : public QWidget, public IPresetsWnd
{
    Q_OBJECT
public:
    CPresetsWnd(CShow& show, QWidget* pParent);
    ~CPresetsWnd() override;

    void UpdateSelection();
    void ClearSelection();
    void UpdateLanguage();

    // IPresetsWnd
    void Release() override;
    bool IsVisible() const override { return isVisible(); }
    ISelPresetsWnd* GetSelPresetsWnd() override;
    IEffectColorPicker* GetEffectColorPicker() override;
    void DisplayEffectColorPicker() override;
    void ReleaseEffectColorPicker() override;

    CSelPresetsWnd* GetCurrentPanel() const { return m_pCurrent; }
    int GetNbPanels() const { return m_listPanels.size(); }
    CColorPresetCtrl* GetEffectPicker() const { return m_pEffectPicker; }
    QWidget* GetFiller() const { return m_pFiller; }
    bool IsEffectPickerShown() const { return m_bEffectPickerShown; }

public slots:
    void MergeChannels(obChannelType eType, bool bMerge);
    void OnColorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG, unsigned char ucMG,
                        unsigned char ucB, unsigned char ucMB, unsigned char ucW, unsigned char ucMW);
    void OnColorChannelChanged(int iChan, unsigned char ucLevel, unsigned char ucMLevel);

private:
    // Same profiles, position by position (path and mode).
    static bool SameKey(const QList<CFixtureProfile*>& a, const QList<CFixtureProfile*>& b);
    void ShowPanel(CSelPresetsWnd* pPanel);

    CShow& m_show;
    bool m_bEffectPickerShown = false;
    QHBoxLayout* m_pLayout;
    CSelPresetsWnd* m_pCurrent = nullptr;
    CColorPresetCtrl* m_pEffectPicker = nullptr;
    QWidget* m_pFiller = nullptr;
    QList<QList<CFixtureProfile*>> m_listKeys;
    QList<CSelPresetsWnd*> m_listPanels;
    CWindowLink<IPresetsWnd> m_link;
};

#endif
