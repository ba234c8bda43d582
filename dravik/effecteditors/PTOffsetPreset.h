#ifndef PTOFFSETPRESET_H
#define PTOFFSETPRESET_H

#include <QRect>
#include <QWidget>

#include "presets/PresetMenus.h"

class CPanTiltWnd;

// Eight stored effect offsets in two columns of four: a click applies one to the pan/tilt
// host, a right click offers to save the host's current offsets into it.
class CPTOffsetPreset : public QWidget
{
    Q_OBJECT
public:
    enum { NB_PRESETS = 8, CELL = 24 };

    explicit CPTOffsetPreset(CPanTiltWnd* host);

    QRect GetCell(int i) const { return m_rects[i]; }
    int GetDx(int i) const { return m_dx[i]; }
    int GetDy(int i) const { return m_dy[i]; }
    int GetRef(int i) const { return m_ref[i]; }
    void UpdateRects();

    MenuRunner menuRunner = ExecMenuRunner();

signals:
    void offsetSelected(int nDx, int nDy, int iRef);

public slots:
    void OnSaveOffset();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_dx[NB_PRESETS];
    int m_dy[NB_PRESETS];
    int m_ref[NB_PRESETS];
    QRect m_rects[NB_PRESETS];
    CPanTiltWnd* m_pHost;
};

#endif
