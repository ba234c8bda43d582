#ifndef BEATFREQUENCYCTRL_H
#define BEATFREQUENCYCTRL_H

#include <QSpinBox>

class CBeatFrequencyLineEdit;

// The tempo in beats per minute; a click selects it all, ready to be typed over.
class CBeatFrequencyCtrl : public QSpinBox
{
    Q_OBJECT
public:
    explicit CBeatFrequencyCtrl(QWidget* parent = nullptr);

    void Refresh(int bpm);
    // `beats` counted in `periodMs`.
    void Refresh(int periodMs, int beats);

public slots:
    void OnPressed();

private:
    CBeatFrequencyLineEdit* m_edit;
};

#endif
