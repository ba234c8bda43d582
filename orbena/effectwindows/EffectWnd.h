#ifndef ORBENA_EFFECTWND_H
#define ORBENA_EFFECTWND_H

#include <QWidget>

#include "frame/OBColorConv.h"

class CEffectGenerator;

namespace orbena {

// The base of Orbena's effect editors. While one is the main window's current editor the
// 25 ms tick goes to its OnTimer in place of the show's playback, so the fixtures play the
// effect being edited. The editor keeps the show's effect generator, which it never owns.
class CEffectWnd : public QWidget
{
    Q_OBJECT

public:
    CEffectWnd(CEffectGenerator* generator, QWidget* parent) : QWidget(parent), generator(generator) {}

    // Every shown text again from the word table.
    virtual void UpdateLanguage() {}
    // One tick, `elapsed` ms after the last.
    virtual void OnTimer(int elapsed) {}

    CEffectGenerator* generator;

public slots:
    // The colour control's automatic-white mode and colour (each byte followed by its fine
    // byte, which the editors do not use).
    virtual void OnWModeChanged(eWChanMode mode) {}
    virtual void OnColorChanged(unsigned char r, unsigned char fineR, unsigned char g, unsigned char fineG,
                                unsigned char b, unsigned char fineB, unsigned char w, unsigned char fineW)
    {
    }
};

} // namespace orbena

#endif
