#ifndef ORBENA_SLIDERPAGE_H
#define ORBENA_SLIDERPAGE_H

namespace orbena {

class CDmxSliderCtrl;

// What a channel fader asks of the page that holds it: whether it is scrolled into view, and
// the fader of another address of the page (for the marks of the channels a trigger edit
// copies to).
class ISliderPage
{
public:
    virtual ~ISliderPage() = default;
    virtual bool InView(const CDmxSliderCtrl* fader) const = 0;
    // Null when the address is not on the page.
    virtual CDmxSliderCtrl* GetFader(int address) const = 0;
};

} // namespace orbena

#endif
