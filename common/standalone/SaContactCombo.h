#ifndef SACONTACTCOMBO_H
#define SACONTACTCOMBO_H

#include <QComboBox>

// A contact list of the contacts page. Seventeen of them share one row of the window's tab
// area, so, closed, it shows only the combination's number; the open list names the inputs
// as well ("04 - C / T3").
class CSaContactCombo : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    // What the closed list shows: the current item up to its inputs.
    QString ShownText() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif
