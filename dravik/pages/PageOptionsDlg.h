#ifndef PAGEOPTIONSDLG_H
#define PAGEOPTIONSDLG_H

#include "pages/TabOptionsDlg.h"

class CPage;

// The options of one page: its name, its background picture and the binding that shows it.
// Every page options dialog of the run browses from the same folder.
class CPageOptionsDlg : public CTabOptionsDlg
{
    Q_OBJECT

public:
    CPageOptionsDlg(CPage* pPage, QWidget* parent);

    CPage* pPage;
    QLineEdit* pNameEdit = nullptr;

protected:
    void Store() override;
};

#endif
