#ifndef SELPRESETSWND_H
#define SELPRESETSWND_H

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

#include "show/ShowWindows.h"

class CChannelPresetCtrl;
class CColorPresetCtrl;
class CFixture;
class CFixtureProfile;
class CGroup;
class CScene;
class CMiniPresetList;
class COBChannel;
class COBPreset;
class CPanTiltPresetCtrl;
class CPresetCtrl;
class CToolBarDragDrop;
class QDrag;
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

    // Levels and channel modes (SelPresetsLevels.cpp). The layer read: the current mask in
    // the masks view, the edited scene's levels while one is edited, else the live layer.
    void UpdateDmxLevels();
    // Rows of levels per universe and of flags (null: every level counts), shown for the
    // first selected fixture.
    void UpdateDmxLevels(const unsigned char* const* levels, const unsigned char* const* flags);
    void UpdateActivChannels();
    // What the edit target is, which decides the layer a channel's mode is read from.
    enum { EDIT_LIVE = 0, EDIT_EFFECT_SCENE = 1, EDIT_EFFECT_WND = 2, EDIT_SCENE = 3, EDIT_MASK = 4 };
    int GetEditType(CScene* pScene) const;
    int GetFixtureState(CScene* pScene, CFixture* pFixture, int nOffset, int nEditType) const;
    int GetActivState(CScene* pScene, CGroup* pGroup, COBChannel* pChannel) const;
    int GetCommonActivState(CScene* pScene, CGroup* pGroup, const QList<COBChannel*>& channels,
                            bool bCrossBeam) const;

    // The grid (SelPresetsLayout.cpp): columns of a top and a bottom cell, each a control,
    // a spacer or empty.
    struct dropPresetParam {
        int nColumn = -1;
        bool bTop = false;
        CPresetCtrl* pOther = nullptr;  // what stayed in the column's other cell
    };
    void AddLayout(int nColumn, CPresetCtrl* pCtrl);
    void CheckAvailableLayout(int nColumn);
    void AddSpacer(bool bTop, int nColumn, int nWidth);
    void TakeWidget(CPresetCtrl* pCtrl, CPresetCtrl* pTarget, dropPresetParam& param);
    void RemoveLayout(int nColumn);
    void RemoveEmptyLayouts();
    // Keeps where the controls stand in their presentation records; the show is modified.
    void SaveWidgetPositions();
    CPresetCtrl* GetPresetCtrl(int nId) const;
    // The other control of `pCtrl`'s column, null when it stands alone.
    virtual CPresetCtrl* GetNeighbour(CPresetCtrl* pCtrl);
    void UpdateDraggingWidgetSizes(CPresetCtrl* pCtrl, CPresetCtrl* pOther);
    void DropPreset(int nId, const QPoint& pos);

    int GetNbColumns() const { return m_listColumns.size(); }
    CPresetCtrl* GetTopCell(int nColumn) const { return m_listTop.value(nColumn); }
    CPresetCtrl* GetBottomCell(int nColumn) const { return m_listBottom.value(nColumn); }
    QRect GetDropIndicator() const { return m_rcDrop; }
    CMiniPresetList* GetStrip() const { return m_pStrip; }
    bool IsStripShown() const { return m_bStripShown; }

    // A control takes a dropped control only while this panel runs that control's drag:
    // an id arriving from another program could otherwise move any control, a minimised
    // one included.
    enum { NO_DRAG = -100000 };
    int GetDraggedCtrl() const { return m_iDraggedCtrl; }
    void SetDraggedCtrl(int nId) { m_iDraggedCtrl = nId; }
    // Runs a started drag to its end; tests replace it.
    std::function<Qt::DropAction(QDrag*)> dragRunner;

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
    void OnStartDragging(int nType);
    void OnDropPreset(int nTypeSrc, int nTypeDest);
    void OnMinimizePreset(int nType);
    void OnMaximizePreset(int nType);
    void OnResizePreset(int nType);
    void MergeChannels(obChannelType eType, bool bMerge);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Building (SelPresetsBuild.cpp).
    void AddColorControls(bool bMaster);
    void AddPanTiltControls(bool bMaster);
    void AddProfilePresetCtrls(CFixtureProfile* pProfile);
    void AddSingleChannels(CFixtureProfile* pProfile, QList<COBChannel*>& channels);
    void AddCommonChannels(CFixtureProfile* pProfile, QList<COBChannel*>& channels, bool bFirst, bool bCrossBeam);
    void AddCommonPresetCtrls();
    void AddChannelCtrl(CChannelPresetCtrl* pCtrl);
    // Places a new control where its record says (SelPresetsLayout.cpp).
    void AddPreset(CPresetCtrl* pCtrl);
    // Levels and modes of one colour or pan/tilt family (SelPresetsLevels.cpp).
    void UpdateTrichroDmxLevels(CFixtureProfile* pProfile, int nUniverse, int nAddress, int iCtrl, int iGroup,
                                bool bMaster, const unsigned char* const* levels, const unsigned char* const* flags);
    void UpdatePanTiltDmxLevels(CFixtureProfile* pProfile, int nUniverse, int nAddress, int iCtrl, int iGroup,
                                bool bMaster, const unsigned char* const* levels, const unsigned char* const* flags);
    void UpdateTrichroActivChannels(CGroup* pGroup, CScene* pScene, bool bMaster);
    void UpdatePanTiltActivChannels(CGroup* pGroup, CScene* pScene, bool bMaster);
    // The column whose top (bottom) cell holds `pCtrl`; -1 when none.
    int TopColumnOf(const CPresetCtrl* pCtrl) const { return m_listTop.indexOf(const_cast<CPresetCtrl*>(pCtrl)); }
    int BottomColumnOf(const CPresetCtrl* pCtrl) const
    {
        return m_listBottom.indexOf(const_cast<CPresetCtrl*>(pCtrl));
    }
    void ClearDropIndicator();
    // While an effect is edited its editor takes the first colour control as its picker.
    void GiveFirstColorToEditor();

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
    QList<CPresetCtrl*> m_listTop;
    QList<CPresetCtrl*> m_listBottom;
    QRect m_rcDrop{QPoint(0, 0), QPoint(-1, -1)};
    QPixmap m_pixDrag;
    int m_nNextChannelId = 0;
    int m_nNextSpacerId = -4001;
    bool m_bHasColor = false;
    bool m_bColorMerged = true;
    bool m_bHasMasterColor = false;
    bool m_bMasterColorMerged = true;
    bool m_bHasPanTilt = false;
    bool m_bPanTiltMerged = true;
    bool m_bHasMasterPanTilt = false;
    bool m_bMasterPanTiltMerged = true;
    bool m_bStripShown = false;
    QList<CColorPresetCtrl*> m_listColorCtrls;
    QList<CColorPresetCtrl*> m_listMasterColorCtrls;
    QList<CPanTiltPresetCtrl*> m_listPanTiltCtrls;
    QList<CPanTiltPresetCtrl*> m_listMasterPanTiltCtrls;
    CMiniPresetList* m_pStrip = nullptr;
    QScrollArea* m_pStripArea = nullptr;
    int m_iDraggedCtrl = NO_DRAG;
    // Row pointers of the layer the last refresh read, kept so a refresh allocates nothing.
    std::vector<const unsigned char*> m_levelRows;
    std::vector<const unsigned char*> m_flagRows;
};

#endif
