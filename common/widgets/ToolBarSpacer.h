#ifndef TOOLBARSPACER_H
#define TOOLBARSPACER_H

#include <QPoint>
#include <QWidget>

class QLabel;

// The free part of a floating tool window's tool bar: dragging it moves the window (the
// parent given to the constructor), a double click asks the owner to toggle maximized.
class CToolBarSpacer : public QWidget
{
    Q_OBJECT
public:
    CToolBarSpacer(const QString& strTitle, QWidget* pParent = nullptr);

    bool m_bDragging;
    QPoint m_ptWindowPos;
    QPoint m_ptPressPos;  // global
    QLabel* m_pLabel;     // null without a title
    QWidget* m_pWindow;

signals:
    void maximize();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

#endif
