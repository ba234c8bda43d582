#ifndef ASSIGNBEAMDLG_H
#define ASSIGNBEAMDLG_H

#include <QDialog>

class CAssignBeamWnd;
class COBProfile;
class QScrollArea;

// Which beams each channel of the profile's current mode acts on. The grid edits the
// profile directly; the caller keeps a copy of the mode and restores it on Cancel.
class CAssignBeamDlg : public QDialog
{
    Q_OBJECT
public:
    CAssignBeamDlg(COBProfile* profile, QWidget* parent = nullptr);

    CAssignBeamWnd* Grid() const { return m_pGrid; }
    QScrollArea* Area() const { return m_pArea; }

private:
    CAssignBeamWnd* m_pGrid;
    QScrollArea* m_pArea;
};

#endif
