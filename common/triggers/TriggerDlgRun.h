#ifndef TRIGGERDLGRUN_H
#define TRIGGERDLGRUN_H

#include <functional>

#include "frame/TriggerLearn.h"

class COBTrigger;
class CTimeTrigger;
class QDialog;
class QWidget;

// The trigger dialog as a main window runs it: modal, learning while it runs.
class ITriggerDlg : public ITriggerLearn
{
public:
    virtual QDialog* Dialog() = 0;
    // The schedule as edited in the dialog; copied into the binding's own after OK. A
    // dialog without a schedule part answers an empty one.
    virtual const CTimeTrigger& EditedTimeTrigger() const;
};

// Makes the trigger dialog for `trigger` over `parent`; the caller deletes it.
using TriggerDlgFactory = std::function<ITriggerDlg*(COBTrigger& trigger, QWidget* parent)>;

// Runs `dlg` application-modal, shown and activated, with `learn` pointing at it while it
// runs so that the main window's input reaches it; true on OK. With `boxHook` the run goes
// through the kit's box hook, so a test can answer it.
bool RunTriggerDlg(ITriggerDlg& dlg, ITriggerLearn*& learn, bool boxHook = false);

#endif
