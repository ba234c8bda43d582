#ifndef MASKSWND_H
#define MASKSWND_H

#include <QWidget>

#include "frame/WindowLink.h"
#include "show/ShowWindows.h"

class CMaskChannelsDelegate;
class CScene;
class CShow;
class IPagesHost;
class QAction;
class QTableWidget;
class QToolBar;

// The scene editor's masks view: the show's masks, which of them the edited scene uses, and
// which one is current (the one the level edits go into while this view is shown). The
// show calls it back to redraw the current mask's channels after each such edit.
class CMasksWnd : public QWidget, public IMasksWnd
{
    Q_OBJECT

public:
    CMasksWnd(CShow& show, QWidget* parent);

    void SetScene(CScene* scene);
    void UpdateMaskList(bool bSelectLast);
    void UpdateLanguage();
    // The main window's lock; null in tests without one.
    void SetPagesHost(IPagesHost* host) { m_pHost = host; }

    // IMasksWnd
    void UpdateCurMaskChannels() override;

    QAction* pAddAct = nullptr;
    QAction* pRemoveAct = nullptr;
    QToolBar* pToolBar = nullptr;
    QTableWidget* pTable = nullptr;
    QWidget* pOkBtn = nullptr;
    QWidget* pCancelBtn = nullptr;

public slots:
    void AddMask();
    void RemoveMask();
    void OnSelChanged();
    void OnCelChanged(int iRow, int iColumn);
    void OnCheckMask(int state);

signals:
    void okPressed();
    void cancelPressed();

private:
    bool MayAddOrRemove();

    CShow& m_show;
    IPagesHost* m_pHost = nullptr;
    CScene* m_pScene = nullptr;
    int m_iCurRow = -1;
    bool m_bUpdating = false;
    CMaskChannelsDelegate* m_pDelegate = nullptr;
    CWindowLink<IMasksWnd> m_link;
};

#endif
