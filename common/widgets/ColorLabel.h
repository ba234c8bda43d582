#ifndef COLORLABEL_H
#define COLORLABEL_H

#include <QColor>
#include <QLabel>

// A flat field showing one colour; a press asks the owner to open its colour picker.
class CColorLabel : public QLabel
{
    Q_OBJECT
public:
    CColorLabel(const QColor& clr, QWidget* pParent = nullptr);

    void SetColor(const QColor& clr);
    // The standard colour dialog over `parent`, started on this colour and run through the
    // box hook; a valid choice becomes the label's colour (true then).
    bool ChooseColor(QWidget* parent);

    QColor m_clr;

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

#endif
