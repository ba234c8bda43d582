#ifndef ORBENA_LIVEFADERSTANDIN_H
#define ORBENA_LIVEFADERSTANDIN_H

#include <algorithm>

#include "liveboard/standins/LiveToolStandIn.h"
#include "liveboard/standins/WideSlider.h"

namespace orbena {

// The common part of the dimmer's and the speed's stand-ins: a wide fader from 0 to 100 at
// 50, whose moves reach the show through the tool's own setter, and the steps of the keys
// and the devices, which go through the spin box as a user's would.
class CLiveFaderStandIn : public CLiveToolStandIn
{
public:
    CLiveFaderStandIn(const char* name, int titleWord, QWidget* parent)
        : CLiveToolStandIn(name, titleWord, QSize(140, 120), parent), m_pSlider(new CWideSlider(this))
    {
        m_pSlider->SetValue(50, false);
        m_pSlider->move(40, 28);
        QObject::connect(m_pSlider, &CWideSlider::sliderMoved, this, [this](int value) { Apply(value, true); });
    }
    CWideSlider* GetSlider() const { return m_pSlider; }

protected:
    // The show's value this fader sets, and the setter (with `notify` it tells the board).
    virtual int ShowValue() const = 0;
    virtual void Apply(int value, bool notify) = 0;
    void Step(int step)
    {
        m_pSlider->SetValue(std::clamp(ShowValue() + step, 0, 100), true);
    }

private:
    CWideSlider* m_pSlider;
};

} // namespace orbena

#endif
