#ifndef EDITCHANNELDLG_H
#define EDITCHANNELDLG_H

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>

#include "patch/ProfilePresetsWnd.h"

class CArrowWnd;
class CColorTab;
class CGoboTab;
class CLaserTab;
class COBChannel;
class COBPreset;
class COtherTab;
class CPresetsList;
class QAction;
class QScrollArea;
class QTabWidget;
class QToolBar;

// Edits the presets of a copy of one channel: the catalogue on the left, the channel's
// preset list on the right. The caller adopts the copy when the dialog is accepted.
class CEditChannelDlg : public QDialog, public IProfilePresetsOwner
{
    Q_OBJECT
public:
    enum { TAB_COLORS = 0, TAB_GOBOS, TAB_LASER, TAB_OTHER };
    enum { WIDTH_3D = 920 };

    CEditChannelDlg(COBChannel* channel, QWidget* parent = nullptr);
    ~CEditChannelDlg() override;

    // The edited copy: the caller's after the dialog ran (kept on OK, deleted otherwise).
    // The copy being edited; the dialog deletes it unless the caller takes it.
    COBChannel* EditedChannel() const { return m_pChannel; }
    COBChannel* TakeEditedChannel()
    {
        m_bTaken = true;
        return m_pChannel;
    }
    void RequestScroll() override { m_bScroll = true; }

    void SetTab(int tab, int subTab);
    void UpdateToolbar();

    QAction* AddAction() const { return m_pAdd; }
    QAction* RemoveAction() const { return m_pRemove; }
    QAction* UpdateAction() const { return m_pUpdate; }
    QAction* CopyAction() const { return m_pCopy; }
    QAction* PasteAction() const { return m_pPaste; }
    QAction* ReversePasteAction() const { return m_pReversePaste; }
    QAction* Action3D() const { return m_p3D; }
    QTabWidget* Tabs() const { return m_pTabs; }
    COtherTab* OtherTab() const { return m_pOtherTab; }
    CColorTab* ColorTab() const { return m_pColorTab; }
    CPresetsList* CurrentList() const { return m_pCurrentList; }
    CProfilePresetsWnd* Presets() const { return m_pPresets; }
    const QList<COBPreset*>& Clipboard() const { return m_lstClipboard; }

public slots:
    void Add();
    void Remove();
    void Update();
    void Copy();
    void Paste();
    void ReversePaste();
    void On3D();
    void OnTabChanged(int nIndex);
    void OnSelPresetChanged(bool bSel);
    void OnSelPresetCtrlChanged();
    void OnScrollBarRangeChanged(int min, int max);

private:
    // The values of the current catalogue item.
    struct SCatalogueChoice {
        QPixmap picture;
        obPresetType type = PRESET_UNDEF;
        QString name;
        QString path;
        int effect = 0;
        int colors[4] = {0, 0, 0, 0};
    };
    bool ReadCurrentItem(SCatalogueChoice& choice) const;
    void CreateActions();
    void CreateToolBar();
    void PasteFrom(bool reverse);

    QAction* m_pAdd;
    QAction* m_pRemove;
    QAction* m_pUpdate;
    QAction* m_pCopy;
    QAction* m_pPaste;
    QAction* m_pReversePaste;
    QAction* m_p3D;
    CColorTab* m_pColorTab;
    CGoboTab* m_pGoboTab;
    CLaserTab* m_pLaserTab;
    COtherTab* m_pOtherTab;
    QTabWidget* m_pTabs;
    QToolBar* m_pToolBar;
    QScrollArea* m_pScroll;
    CProfilePresetsWnd* m_pPresets;
    CPresetsList* m_pCurrentList = nullptr;
    bool m_bScroll = false;
    bool m_bDisplay3D = false;
    COBChannel* m_pChannel;
    bool m_bTaken = false;
    QList<COBPreset*> m_lstClipboard;  // owned, in ascending order of DMX start
};

#endif
