#ifndef BEAMVIEWER_H
#define BEAMVIEWER_H

#include <QWidget>

// The beam opening as two lines from the fixture picture, with its value.
class CBeamViewer : public QWidget
{
    Q_OBJECT
public:
    explicit CBeamViewer(QWidget* parent = nullptr);
    void SetValue(int degrees);
    int Value() const { return m_nValue; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nValue = 35;
};

#endif
