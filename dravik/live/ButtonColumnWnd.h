#ifndef BUTTONCOLUMNWND_H
#define BUTTONCOLUMNWND_H

#include <QList>

#include <functional>

#include "live/LiveCmdWnd.h"

class CSliderTriggerCtrl;
class QMenu;
class QPushButton;

// A panel of big picture buttons in a column, with the binding button at its foot whose
// menu chooses which button's binding to edit.
class CButtonColumnWnd : public CLiveCmdWnd
{
    Q_OBJECT
public:
    QPushButton* GetButton(int i) const { return m_listButtons.value(i); }
    CSliderTriggerCtrl* GetTriggerButton() const { return m_pTriggerCtrl; }
    // Gives a button the skin's 48-pixel picture `index`.
    void SetPicture(int i, int index);

    // Runs the bindings menu at a screen position (modal); tests replace it to choose.
    std::function<void(QMenu*, const QPoint&)> menuRunner;

protected:
    // One button per entry of `pictures`, each showing that 48-pixel picture.
    CButtonColumnWnd(int nType, const QString& title, const QPixmap& icon, const QList<int>& pictures,
                     QWidget* parent);

    // Runs `menu` at the cursor.
    void RunMenu(QMenu& menu);

    static QPixmap Picture48(int index);

private:
    QList<QPushButton*> m_listButtons;
    CSliderTriggerCtrl* m_pTriggerCtrl;
};

#endif
