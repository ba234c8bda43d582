#ifndef DRAWCURVECTRL_H
#define DRAWCURVECTRL_H

#include <QPixmap>
#include <QVector>
#include <QWidget>

// The selected curve of the curve editor over one period, with a cursor at the preview's
// play position while the curve plays.
class CDrawCurveCtrl : public QWidget
{
public:
    explicit CDrawCurveCtrl(QWidget* parent = nullptr);

    void StartPlaying();
    void StopPlaying();
    void SetCurPos(int pos);
    void UpdateBackground();
    // The y of a sample value, limited to the top and bottom lines.
    int LevelY(unsigned int value) const;

    int minValue = 0;
    int maxValue = 65535;
    int top = 4;
    int bottom = 78;
    float scale;
    int nbSteps = 200;
    int curPos = 0;
    bool playing = false;
    const QVector<unsigned int>* samples = nullptr;   // not owned

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_background;
};

#endif
