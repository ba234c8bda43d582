#ifndef EFFECTSOPTIONSDLG_H
#define EFFECTSOPTIONSDLG_H

#include "pages/TabOptionsDlg.h"

class CShow;

// The options of the "Effects" tab: the show's effects picture and the binding that shows
// the tab. Every effects options dialog of the run browses from the same folder, apart
// from the page dialogs' one.
class CEffectsOptionsDlg : public CTabOptionsDlg
{
    Q_OBJECT

public:
    CEffectsOptionsDlg(CShow& show, QWidget* parent);

protected:
    void Store() override;

private:
    CShow& m_show;
};

#endif
