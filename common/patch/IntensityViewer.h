#ifndef INTENSITYVIEWER_H
#define INTENSITYVIEWER_H

#include <QWidget>

// The intensity 1 to 10 as a frame of the skin's intensity strip, with its value.
class CIntensityViewer : public QWidget
{
    Q_OBJECT
public:
    enum { SIZE = 22 };

    explicit CIntensityViewer(QWidget* parent = nullptr);
    void SetValue(int value);
    int Value() const { return m_nValue; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nValue = 5;
};

#endif
