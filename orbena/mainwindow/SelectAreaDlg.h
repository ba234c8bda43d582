#ifndef ORBENA_SELECTAREADLG_H
#define ORBENA_SELECTAREADLG_H

#include <QDialog>

class CCustomButtonBox;
class QComboBox;

namespace orbena {

// Asked before an area holding scenes is removed: the area its scenes move to. Cancel
// lets them go with the area.
class CSelectAreaDlg : public QDialog
{
    Q_OBJECT

public:
    // `area`: the area being removed, one of the show's `nbAreas`.
    CSelectAreaDlg(int area, int nbAreas, QWidget* parent);

    // The chosen area's index in the show, the removed one skipped.
    int GetSelectedArea() const;

    QComboBox* pAreas;
    CCustomButtonBox* pButtons;

private:
    int m_area;
};

} // namespace orbena

#endif
