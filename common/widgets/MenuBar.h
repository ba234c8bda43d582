#ifndef MENUBAR_H
#define MENUBAR_H

#include <QToolBar>

// A tool bar whose free area opens the owner's menu on a right click. Presses on its
// buttons reach the buttons as usual.
class CMenuBar : public QToolBar
{
    Q_OBJECT
public:
    explicit CMenuBar(QWidget* pParent = nullptr);

signals:
    void menuBar();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

#endif
