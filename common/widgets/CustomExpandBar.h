#ifndef CUSTOMEXPANDBAR_H
#define CUSTOMEXPANDBAR_H

#include <QDialog>
#include <QList>

class QGridLayout;
class CTBButtonStyle;

// The pop-up of a collapsible tool bar: a frameless bar beside the tool bar with the
// widgets that did not fit. While the pointer is outside it holds the mouse, so the next
// press anywhere lands here: a press outside closes it (`closed()`).
class CCustomExpandBar : public QDialog
{
    Q_OBJECT
public:
    CCustomExpandBar(bool bVertical, int nSize, QWidget* pParent = nullptr);

    void Clear();
    void AddWidget(QWidget* pWidget, int iRow, int iColumn, int nRowSpan, int nColumnSpan);
    // Opens at `ptGlobal`, or before it when the screen's free area cannot hold it there.
    void Show(const QPoint& ptGlobal);

    enum { START_LENGTH = 12, BUTTON_ROOM = 16 };

    bool m_bVertical;
    int m_nWidth;
    int m_nHeight;
    QGridLayout* m_pGrid;
    QList<QWidget*> m_listWidgets;

    // Escape closes it the way a press outside does, so the tool bar gets its widgets back.
    void reject() override;

signals:
    void closed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CTBButtonStyle* m_pStyle;
};

#endif
