#ifndef ORBENA_VIEWOPTIONSDLG_H
#define ORBENA_VIEWOPTIONSDLG_H

#include "plan/PlanOptionsDlg.h"

namespace orbena {

class CFixturesView;

// The plan's scene size, grid, background colour and picture, filled from the view. The
// fixtures window reads the fields once the dialog is accepted and applies them.
class CViewOptionsDlg : public CPlanOptionsDlg
{
    Q_OBJECT

public:
    CViewOptionsDlg(CFixturesView* view, QWidget* parent = nullptr);

public slots:
    void OnCheckImage(int state);
    void OnBrowseImage();

private:
    QWidget* SizeBox(CFixturesView* view);
};

} // namespace orbena

#endif
