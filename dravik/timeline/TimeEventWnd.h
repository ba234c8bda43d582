#ifndef TIMEEVENTWND_H
#define TIMEEVENTWND_H

#include <QWidget>

class CTimeBlock;
class CTimeEventTable;
class QAction;
class QToolBar;

// The event list ("Live record"): a tool bar over the table of recorded starts and stops.
// Docked in the time-line window or, `floating`, inside CTimeEventDlg (a spacer that moves
// the dialog and a Close action).
class CTimeEventWnd : public QWidget
{
    Q_OBJECT

public:
    explicit CTimeEventWnd(bool floating, QWidget* parent = nullptr);

    void SetPlaying(bool playing);
    void SetPause(bool paused);
    void Refresh(bool playing, bool paused);
    void UpdateLanguage();
    CTimeEventTable* table() const { return m_pTable; }

    QToolBar* m_pToolBar = nullptr;
    QAction *m_pPlayAct = nullptr, *m_pRecordAct = nullptr, *m_pPauseAct = nullptr, *m_pRemoveAct = nullptr,
            *m_pLockAct = nullptr, *m_pCloseAct = nullptr;

signals:
    void play();
    void record();
    void pause();
    void lock();
    void closeDlg();
    void setCurTime(int nTime);
    // A row was removed: a start deletes its block, a stop reopens it.
    void removeEvent(int nType, CTimeBlock* pBlock);

public slots:
    void OnSelChanged();
    void Remove();

private:
    CTimeEventTable* m_pTable = nullptr;
    bool m_bPlaying = false;
};

#endif
