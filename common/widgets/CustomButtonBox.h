#ifndef CUSTOMBUTTONBOX_H
#define CUSTOMBUTTONBOX_H

#include <QWidget>

class QPushButton;

// The row of Apply, OK and Cancel picture buttons at the bottom of the dialogs, right
// aligned, 24 pixels high. The dialog connects the buttons' pressed() to its own slots.
class CCustomButtonBox : public QWidget
{
    Q_OBJECT
public:
    CCustomButtonBox(bool bOk, bool bCancel, bool bApply);

    QPushButton* m_pOk;       // null when not asked for
    QPushButton* m_pCancel;
    QPushButton* m_pApply;
};

// A new row without parent: the layout that takes it gives it one.
CCustomButtonBox* CreateDialogButtonBox(bool bOk, bool bCancel, bool bApply);

#endif
