#ifndef SAWARNINGWND_H
#define SAWARNINGWND_H

#include <QWidget>

class QLabel;

// The strip telling that areas need an interface with multi-zone channels.
class CSaWarningWnd : public QWidget
{
    Q_OBJECT
public:
    explicit CSaWarningWnd(QWidget* parent = nullptr);
    void UpdateLanguage();

private:
    QLabel* m_label;
};

#endif
