#ifndef TITLEWND_H
#define TITLEWND_H

#include <QWidget>

// The caption strip at the top of a tool window.
class CTitleWnd : public QWidget
{
    Q_OBJECT
public:
    CTitleWnd(const QString& strTitle, QWidget* pParent = nullptr);

    QString m_strTitle;

protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif
