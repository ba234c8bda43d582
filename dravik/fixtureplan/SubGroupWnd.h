/*
 * Declares a panel that forwards group, selection and language updates to its view and tools, and
 * passes the lock action on as its own signal.
 */
#ifndef SUBGROUPWND_H
#define SUBGROUPWND_H

#include <QWidget>

#include "fixtureplan/SubGroupTools.h"

class CShow;
class CSubGroupView;
class QLabel;

// The sub-group panel docked beside the plan.
class CSubGroupWnd : public QWidget
{
    Q_OBJECT

public:
    CSubGroupWnd(CShow& show, QWidget* parent);

    void UpdateGroup();
    void UpdateSelection();
    void UpdateLanguage();

    SSubGroupTools m_Tools;
    QLabel* m_pTitle = nullptr;
    CSubGroupView* m_pView = nullptr;

signals:
    void lock();

private:
    void FitToolBar();
};

#endif
