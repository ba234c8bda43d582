#ifndef SCENESLISTDLG_H
#define SCENESLISTDLG_H

#include <QDialog>

class CPage;
class CScene;
class QTableWidget;

// The scenes of a page that a scene releases when it starts. Each tick changes the scene's
// release list at once; the caller keeps a copy to put back on Cancel.
class CScenesListDlg : public QDialog
{
    Q_OBJECT

public:
    CScenesListDlg(CPage* page, CScene* scene, QWidget* parent);

    // Runs the dialog window-modal over `parent`; true when it ended with OK.
    static bool Run(CPage* page, CScene* scene, QWidget* parent);

    QTableWidget* pTable;
    QWidget* pOkBtn;
    QWidget* pCancelBtn;

public slots:
    void OnCheckScene(int state);

private:
    CPage* m_pPage;
    CScene* m_pScene;
};

#endif
