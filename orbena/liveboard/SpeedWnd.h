/*
 * Declares the speed fader, whose public calls are thin wrappers: setting goes to Apply, stepping
 * and trigger editing to Step and EditBinding.
 */
#ifndef ORBENA_SPEEDWND_H
#define ORBENA_SPEEDWND_H

#include "liveboard/LiveFaderWnd.h"

namespace orbena {

// The live board's speed fader: the show's live speed, 0 to 100, 50 unchanged.
class CSpeedWnd : public CLiveFaderWnd
{
    Q_OBJECT

public:
    explicit CSpeedWnd(QWidget* parent);

    void SetSpeed(int value, bool notify) { Apply(value, notify); }
    void IncreaseSpeed(int step) { Step(step); }
    void DecreaseSpeed(int step) { Step(-step); }

signals:
    void speedChanged(int nSpeed);

public slots:
    // Always notifies, unlike SetSpeed, where the caller decides whether `speedChanged` is
    // emitted.
    void OnSpeedChanged(int value) { SetSpeed(value, true); }
    void OnSpeedEditTrigger() { EditBinding(); }

protected:
    int ShowValue() const override;
    void Apply(int value, bool notify) override;
};

} // namespace orbena

#endif
