#ifndef BEATFREQUENCYLINEEDIT_H
#define BEATFREQUENCYLINEEDIT_H

#include <QLineEdit>

// The tempo field's line edit: tells when it was clicked, after its own click handling.
class CBeatFrequencyLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CBeatFrequencyLineEdit(QWidget* parent = nullptr);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

#endif
