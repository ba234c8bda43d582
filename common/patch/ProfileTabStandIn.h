#ifndef PROFILETABSTANDIN_H
#define PROFILETABSTANDIN_H

#include <QWidget>

#include "patch/PatchTab.h"

class QLineEdit;

// The Profile tab of the add-fixtures dialog until the profile editor is built: the
// profile's name, and nothing to save.
class CProfileTabStandIn : public QWidget, public IProfileTab
{
    Q_OBJECT
public:
    explicit CProfileTabStandIn(QWidget* parent = nullptr);

    // Whether the dialog may close: there is never an unsaved profile here.
    bool MaybeSave() { return true; }
    void UpdateProfile(bool) {}
    void ResetProfile() {}
    QLineEdit* NameEdit() const { return m_pName; }

private:
    QLineEdit* m_pName;
};

#endif
