#ifndef PRESETMODECTRL_H
#define PRESETMODECTRL_H

#include <QWidget>

// The mode switch of a channel control: whether the channel is on, off or live in the
// edited scene. What a press does depends on the show's channel-edit mode, asked anew on
// every press. The owner writes `m_nMode` to show its channel's state and repaints.
// Orbena's build knows on (0), off (1) and a mixed selection (2), and takes a press only
// while the show lets the current program's activ marks change (`CanMarkActiv`).
class CPresetModeCtrl : public QWidget
{
    Q_OBJECT
public:
    enum { MODE_ON = 0, MODE_OFF = 1, MODE_ON_OFF = 2, MODE_LIVE = 3, MODE_EFFECT = 4 };

    explicit CPresetModeCtrl(QWidget* pParent = nullptr);

    int m_nMode;

    // The mode a press of `button` leads to from `nMode` under the edit mode `nEditMode`.
    // A mode that presses leave alone comes back unchanged.
    static int NextMode(int nEditMode, int nMode, Qt::MouseButton button);

signals:
    void modeChanged(bool bActiv);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif
