#ifndef OBBUTTON_H
#define OBBUTTON_H

#include <QWidget>

// A text button painted in the skin's face. It acts on the press; it shows its pressed
// colour until the button is released, wherever the release happens.
class COBButton : public QWidget
{
    Q_OBJECT
public:
    COBButton(const QString& strText, QWidget* pParent = nullptr);

    bool m_bPressed;
    QString m_strText;

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif
