#ifndef WIZARDBUTTON_H
#define WIZARDBUTTON_H

#include <QPixmap>
#include <QWidget>

// One of the wizard's big round buttons: a skin picture that answers every press.
class CWizardButton : public QWidget
{
    Q_OBJECT

public:
    CWizardButton(const QPixmap& pixmap, QWidget* parent);

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap m_pixmap;
};

#endif
