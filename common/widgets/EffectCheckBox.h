#ifndef EFFECTCHECKBOX_H
#define EFFECTCHECKBOX_H

#include "widgets/EffectControl.h"

// An on/off tile; a press anywhere on it toggles.
class CEffectCheckBox : public CEffectControl
{
    Q_OBJECT
public:
    CEffectCheckBox(const QString& caption, int icon, QWidget* parent = nullptr);

    // The editor may write it; the tile shows it on its next repaint.
    bool m_bState = false;
    QRect m_rectBox;

signals:
    void checked(bool bState);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif
