#ifndef ORBENA_WIDESLIDER_H
#define ORBENA_WIDESLIDER_H

#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace orbena {

// Stand-in for the dimmer's and speed's wide fader until the live-tools issue draws it: the
// value, its range and the spin box on top, with the fader's rules for notification.
class CWideSlider : public QWidget
{
    Q_OBJECT

public:
    explicit CWideSlider(QWidget* parent) : QWidget(parent), m_pSpin(new QSpinBox(this))
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(m_pSpin);
        column->addStretch();
        m_pSpin->setFocusPolicy(Qt::NoFocus);
        m_pSpin->setRange(m_nMin, m_nMax);
        connect(m_pSpin, qOverload<int>(&QSpinBox::valueChanged), this, &CWideSlider::OnSpinBoxValueChanged);
    }

    int GetValue() const { return m_nValue; }
    int GetMin() const { return m_nMin; }
    int GetMax() const { return m_nMax; }
    QSpinBox* SpinBox() const { return m_pSpin; }
    // With `notify` only the spin box is set (its change reports the value when it
    // differs); without, the value and the spin box change silently.
    void SetValue(int value, bool notify)
    {
        value = std::clamp(value, m_nMin, m_nMax);
        if (notify) {
            m_pSpin->setValue(value);
            return;
        }
        m_nValue = value;
        m_bUpdating = true;
        m_pSpin->setValue(value);
        m_bUpdating = false;
    }

signals:
    void sliderMoved(int value);

public slots:
    void OnSpinBoxValueChanged(int value)
    {
        if (m_bUpdating)
            return;
        m_nValue = value;
        emit sliderMoved(value);
    }

private:
    QSpinBox* m_pSpin;
    int m_nMin = 0;
    int m_nMax = 100;
    int m_nValue = 0;
    bool m_bUpdating = false;
};

} // namespace orbena

#endif
