#ifndef CUSTOMTOOLBAR_H
#define CUSTOMTOOLBAR_H

#include <QList>
#include <QWidget>

class QPushButton;
class CCustomBar;
class CCustomExpandBar;

// A tool bar of fixed thickness holding widgets in a grid. When the window is too short
// for all of them, an expand button at the end opens a pop-up bar with those that do not
// fit; a press outside the pop-up puts them back. Horizontal bars grow to the right,
// vertical bars downwards.
class CCustomToolBar : public QWidget
{
    Q_OBJECT
public:
    CCustomToolBar(bool bVertical, int nSize, QWidget* pParent = nullptr);

    // Owners pass -1 for no span; spans are used only when both are at least 1.
    void AddWidget(QWidget* pWidget, int iRow, int iColumn, int nRowSpan, int nColumnSpan);
    void AddSeparator(int iRow, int iColumn, int nRowSpan, int nColumnSpan);

    enum { ICON_EXPAND_VERTICAL = 43, ICON_EXPAND_HORIZONTAL = 45, BUTTON_ROOM = 16 };

    int m_nFullLength;
    bool m_bVertical;
    bool m_bOverflow;
    QList<QWidget*> m_listWidgets;
    QList<int> m_listRows;
    QList<int> m_listColumns;
    QList<int> m_listRowSpans;
    QList<int> m_listColumnSpans;
    CCustomBar* m_pBar;
    CCustomExpandBar* m_pExpandBar;
    QPushButton* m_pExpandButton;

public slots:
    void OnExpand();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

#endif
