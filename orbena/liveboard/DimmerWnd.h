/*
 * Declares the show's dimmer fader, whose public setters and slots feed Apply() directly or go
 * through the base class's Step().
 */
#ifndef ORBENA_DIMMERWND_H
#define ORBENA_DIMMERWND_H

#include "liveboard/LiveFaderWnd.h"

namespace orbena {

// The live board's dimmer fader: the show's live dimmer, 0 to 100, 50 unchanged.
class CDimmerWnd : public CLiveFaderWnd
{
    Q_OBJECT

public:
    explicit CDimmerWnd(QWidget* parent);

    // With notify false the show still changes but dimmerChanged is not emitted.
    void SetDimmer(int value, bool notify) { Apply(value, notify); }
    void IncreaseDimmer(int step) { Step(step); }
    void DecreaseDimmer(int step) { Step(-step); }

signals:
    void dimmerChanged(int nDimmer);

public slots:
    void OnDimmerChanged(int value) { SetDimmer(value, true); }
    void OnDimmerEditTrigger() { EditBinding(); }

protected:
    int ShowValue() const override;
    void Apply(int value, bool notify) override;
};

} // namespace orbena

#endif
