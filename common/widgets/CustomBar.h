#ifndef CUSTOMBAR_H
#define CUSTOMBAR_H

#include <QWidget>

class QGridLayout;
class CTBButtonStyle;

// The grid of a collapsible tool bar (CCustomToolBar) that shows the widgets that fit.
class CCustomBar : public QWidget
{
    Q_OBJECT
public:
    CCustomBar(bool bVertical, int nSize, QWidget* pParent = nullptr);

    // Places the widget in the grid, with spans only when both are at least 1.
    void AddWidget(QWidget* pWidget, int iRow, int iColumn, int nRowSpan, int nColumnSpan);

    bool m_bVertical;
    QGridLayout* m_pGrid;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CTBButtonStyle* m_pStyle;
};

// Shared by the bar and its pop-up: the grid placement, and the tool-bar look given to a
// widget that has no style of its own (a widget's style is not inherited by its children).
void PlaceInToolGrid(QGridLayout* pGrid, QStyle* pStyle, QWidget* pWidget, int iRow, int iColumn, int nRowSpan,
                     int nColumnSpan);
// The bar's grid in a box along the bar, followed by a stretch (and preceded by one when
// `bCentred`); the bar keeps `nSize` across and leaves its length to its holder.
QGridLayout* LayOutToolGrid(QWidget* bar, bool bVertical, int nSize, bool bCentred);

#endif
