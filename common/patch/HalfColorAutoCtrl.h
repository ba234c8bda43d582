/*
 * Wraps a half-colour list in a painted frame and gives access to it through List(); the list is a
 * child and dies with the widget.
 */
#ifndef HALFCOLORAUTOCTRL_H
#define HALFCOLORAUTOCTRL_H

#include <QWidget>

class CHalfColorAutoList;

// Frames the automatic half-colour list.
class CHalfColorAutoCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CHalfColorAutoCtrl(QWidget* parent = nullptr);

    CHalfColorAutoList* List() const { return m_pList; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CHalfColorAutoList* m_pList;
};

#endif
