#ifndef OFFSETPRESET_H
#define OFFSETPRESET_H

#include <QRect>
#include <QWidget>

#include "presets/PresetMenus.h"

class CPanTiltOffsetWnd;

// The ten stored offset combinations of the offset window, in two columns of five; a click
// recalls one, a right click offers to save the window's sliders into it.
class COffsetPreset : public QWidget
{
    Q_OBJECT
public:
    enum { NB_PRESETS = 10, SQUARE = 24 };

    explicit COffsetPreset(CPanTiltOffsetWnd* pParent);

    QRect GetSquare(int i) const { return m_rects[i]; }
    int GetPan(int i) const { return m_pan[i]; }
    int GetTilt(int i) const { return m_tilt[i]; }
    int GetRef(int i) const { return m_ref[i]; }
    void UpdateRects();

    MenuRunner menuRunner = ExecMenuRunner();

signals:
    void offsetSelected(int nDx, int nDy, int iRef);

private slots:
    void OnSaveOffset();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_pan[NB_PRESETS];
    int m_tilt[NB_PRESETS];
    int m_ref[NB_PRESETS];
    QRect m_rects[NB_PRESETS];
    CPanTiltOffsetWnd* m_pWnd;
};

#endif
