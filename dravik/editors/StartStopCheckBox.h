#ifndef STARTSTOPCHECKBOX_H
#define STARTSTOPCHECKBOX_H

#include <QWidget>

// A table cell that says whether a trigger button starts or stops its row's scene: the
// play picture or the stop picture, flipped by a press. The row travels as the property
// "sceneindex", as the table's check boxes carry it.
class CStartStopCheckBox : public QWidget
{
    Q_OBJECT

public:
    CStartStopCheckBox(int iRow, bool bStart, QWidget* parent = nullptr);

    bool m_bStart;

signals:
    void checked(bool bChecked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif
