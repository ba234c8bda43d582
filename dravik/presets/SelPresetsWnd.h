#ifndef SELPRESETSWND_H
#define SELPRESETSWND_H

#include <QList>
#include <QWidget>

#include "show/ShowWindows.h"

class CChannelPresetCtrl;
class CColorPresetCtrl;
class CFixtureProfile;
class CMiniPresetList;
class COBChannel;
class COBPreset;
class CPanTiltPresetCtrl;
class CPresetCtrl;
class CToolBarDragDrop;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

// The presets panel of one list of selected profiles: its colour, pan/tilt and channel
// controls, built once and kept while the selection has those profiles again. Every
// control change is routed into the show's level setters, which carry it into the current
// edit target; the panel writes no level itself.
class CSelPresetsWnd : public QWidget, public ISelPresetsWnd
{
    Q_OBJECT
public:
    explicit CSelPresetsWnd(QWidget* pParent = nullptr);
    ~CSelPresetsWnd() override;

    // Builds every control for the show's selection summary.
    void AddPresets();
    void ConnectPresetCtrl(CPresetCtrl* pCtrl, CToolBarDragDrop* pHandle);
    void UpdateSelection();
    void UpdateLanguage();
    void ResetPaintTool() override;
    void HideOffsetWnds();
    // Keeps where the controls stand; the show is modified.
    void SaveWidgetPositions();

    // The other control of `pCtrl`'s column, null when it stands alone.
    virtual CPresetCtrl* GetNeighbour(CPresetCtrl* pCtrl);

    // A control takes a dropped control only while this panel runs that control's drag:
    // an id arriving from another program could otherwise move any control, a minimised
    // one included.
    enum { NO_DRAG = -100000 };
    int GetDraggedCtrl() const { return m_iDraggedCtrl; }
    void SetDraggedCtrl(int nId) { m_iDraggedCtrl = nId; }

    // ISelPresetsWnd
    void UpdateTriggers() override;
    int GetTriggerValue(int bank, obChannelType type, int index) override;
    void SetTriggerValue(int bank, obChannelType type, int index, unsigned char value) override;
    void UpdateDmxLevelsFromCursors() override;
    IEffectColorPicker* GetFirstColorPicker() override;
    void SetChannelEffectMode(obChannelType type) override;
    void RestoreEffectMode() override;
    void SetDimmerEffectMode() override;
    void SetTrichroEffectMode() override;
    void SetColorDimmerEffectMode() override;
    void SetChannelIndexEffectMode(int index) override;
    void SetPanTiltEffectMode() override;

    const QList<CChannelPresetCtrl*>& ChannelCtrls() const { return m_listChannelCtrls; }
    const QList<CColorPresetCtrl*>& ColorCtrls() const { return m_listColorCtrls; }
    const QList<CColorPresetCtrl*>& MasterColorCtrls() const { return m_listMasterColorCtrls; }
    const QList<CPanTiltPresetCtrl*>& PanTiltCtrls() const { return m_listPanTiltCtrls; }
    const QList<CPanTiltPresetCtrl*>& MasterPanTiltCtrls() const { return m_listMasterPanTiltCtrls; }
    // The controls in the order they stand, column by column.
    QList<CPresetCtrl*> PlacedCtrls() const;
    bool IsColorMerged() const { return m_bColorMerged; }
    bool IsPanTiltMerged() const { return m_bPanTiltMerged; }

signals:
    void mergeChannels(obChannelType eType, bool bMerge);

public slots:
    void OnMasterColorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG, unsigned char ucMG,
                              unsigned char ucB, unsigned char ucMB, unsigned char ucW, unsigned char ucMW);
    void OnColorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG, unsigned char ucMG,
                        unsigned char ucB, unsigned char ucMB, unsigned char ucW, unsigned char ucMW);
    void OnMasterColorChannelChanged(int iChan, unsigned char ucLevel, unsigned char ucMLevel);
    void OnColorChannelChanged(int iChan, unsigned char ucLevel, unsigned char ucMLevel);
    void OnMasterPanTiltChanged(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan,
                                unsigned char ucMTilt, int nPanOffset, int nTiltOffset, int iOffsetRef);
    void OnPanTiltChanged(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan, unsigned char ucMTilt,
                          int nPanOffset, int nTiltOffset, int iOffsetRef);
    void OnMasterPanTiltChannelChanged(int iChan, int iSubChan, unsigned char ucLevel, unsigned char ucMLevel,
                                       int nOffset, int iOffsetRef);
    void OnPanTiltChannelChanged(int iChan, int iSubChan, unsigned char ucLevel, unsigned char ucMLevel, int nOffset,
                                 int iOffsetRef);
    void OnMasterColorModeChanged(int iChan, bool bActiv);
    void OnColorModeChanged(int iChan, bool bActiv);
    void OnMasterPanTiltModeChanged(int iChan, int iSubChan, bool bActiv);
    void OnPanTiltModeChanged(int iChan, int iSubChan, bool bActiv);
    void OnMasterPanTiltPreset(int iPos);
    void OnPanTiltPreset(int iPos);
    void MergeChannels(obChannelType eType, bool bMerge);

private:
    // Building (SelPresetsBuild.cpp).
    void AddColorControls(bool bMaster);
    void AddPanTiltControls(bool bMaster);
    void AddProfilePresetCtrls(CFixtureProfile* pProfile);
    void AddSingleChannels(CFixtureProfile* pProfile, QList<COBChannel*>& channels);
    void AddCommonChannels(CFixtureProfile* pProfile, QList<COBChannel*>& channels, bool bFirst, bool bCrossBeam);
    void AddCommonPresetCtrls();
    void AddChannelCtrl(CChannelPresetCtrl* pCtrl);
    void AddPreset(CPresetCtrl* pCtrl);

    // Routing (SelPresetsRouting.cpp).
    void ColorChanged(bool bMaster, const unsigned char bytes[8]);
    void ColorChannelChanged(bool bMaster, int iChan, unsigned char ucLevel, unsigned char ucMLevel);
    void PanTiltChanged(bool bMaster, unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan,
                        unsigned char ucMTilt, int nPanOffset, int nTiltOffset, int iOffsetRef);
    void PanTiltChannelChanged(bool bMaster, int iChan, int iSubChan, unsigned char ucLevel,
                               unsigned char ucMLevel, int nOffset, int iOffsetRef);
    void ColorModeChanged(bool bMaster, int iChan, bool bActiv);
    void PanTiltModeChanged(bool bMaster, int iChan, int iSubChan, bool bActiv);
    void PanTiltPreset(bool bMaster, int iPos);
    int ColorIndex(bool bMaster) const;
    int PanTiltIndex(bool bMaster) const;

    QHBoxLayout* m_pMainLayout = nullptr;
    QList<QVBoxLayout*> m_listColumns;
    QList<CChannelPresetCtrl*> m_listChannelCtrls;
    int m_nNextChannelId = 0;
    bool m_bHasColor = false;
    bool m_bColorMerged = true;
    bool m_bHasMasterColor = false;
    bool m_bMasterColorMerged = true;
    bool m_bHasPanTilt = false;
    bool m_bPanTiltMerged = true;
    bool m_bHasMasterPanTilt = false;
    bool m_bMasterPanTiltMerged = true;
    QList<CColorPresetCtrl*> m_listColorCtrls;
    QList<CColorPresetCtrl*> m_listMasterColorCtrls;
    QList<CPanTiltPresetCtrl*> m_listPanTiltCtrls;
    QList<CPanTiltPresetCtrl*> m_listMasterPanTiltCtrls;
    CMiniPresetList* m_pStrip = nullptr;
    QScrollArea* m_pStripArea = nullptr;
    int m_iDraggedCtrl = NO_DRAG;
};

#endif
