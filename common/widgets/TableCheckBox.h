#ifndef TABLECHECKBOX_H
#define TABLECHECKBOX_H

#include <QWidget>

class QCheckBox;

// A check box set a little in from the left of a table cell.
class CTableCheckBox : public QWidget
{
    Q_OBJECT
public:
    explicit CTableCheckBox(QCheckBox* pCheckBox, QWidget* pParent = nullptr);

    QCheckBox* m_pCheckBox;
};

#endif
