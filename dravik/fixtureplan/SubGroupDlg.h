#ifndef SUBGROUPDLG_H
#define SUBGROUPDLG_H

#include <QDialog>

#include "fixtureplan/SubGroupTools.h"

class CShow;
class CSubGroupView;
class CToolBarSpacer;

// The sub-group panel floating over the main window, with its own Close.
class CSubGroupDlg : public QDialog
{
    Q_OBJECT

public:
    CSubGroupDlg(CShow& show, QWidget* parent);

    void UpdateGroup();
    void UpdateSelection();
    void UpdateLanguage();

    SSubGroupTools m_Tools;
    QAction* m_pClose = nullptr;
    CToolBarSpacer* m_pTitle = nullptr;
    CSubGroupView* m_pView = nullptr;

signals:
    void lock();

private:
    CShow& m_show;
};

#endif
