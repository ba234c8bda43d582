#ifndef ORBENA_OFFSETSTEPSDLG_H
#define ORBENA_OFFSETSTEPSDLG_H

#include "widgets/OffsetLevelsDlg.h"

namespace orbena {

class CShow;

// Copies DMX levels from one address range onto another in the selected steps: proposed
// from the current step's fixtures to the fixtures selected in the show. OK needs all
// eight lists. Modeless: the steps and main windows propose again while it is open.
class COffsetStepsDlg : public COffsetLevelsDlg
{
    Q_OBJECT
public:
    COffsetStepsDlg(CShow& show, QWidget* parent);
    // The source range from the current step's fixture levels.
    void UpdateSceneSelection();
    // The target range from the show's selected fixtures.
    void UpdateFixturesSelection();

private:
    CShow& m_show;
};

} // namespace orbena

#endif
