#ifndef CUSTOMSEPARATOR_H
#define CUSTOMSEPARATOR_H

#include <QWidget>

// An etched line across a tool bar (two lines, dark then light). In a vertical bar it is
// `nSize` high and the line runs horizontally; otherwise `nSize` wide with a vertical line.
class CCustomSeparator : public QWidget
{
    Q_OBJECT
public:
    CCustomSeparator(bool bVertical, int nSize, int nInset, QWidget* pParent = nullptr);

    bool m_bVertical;
    int m_nInset;  // distance of the line from both ends

protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif
