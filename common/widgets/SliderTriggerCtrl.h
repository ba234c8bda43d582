#ifndef SLIDERTRIGGERCTRL_H
#define SLIDERTRIGGERCTRL_H

#include <QWidget>

// The small button beside a slider that opens the slider's trigger dialog; it shows which
// inputs (DMX, MIDI) are bound to the slider. The owner keeps the two flags equal to the
// slider's trigger record and repaints when one of them changes.
class CSliderTriggerCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CSliderTriggerCtrl(QWidget* pParent = nullptr);
    // Orbena's windows choose whether the strip is outlined (the level panels' strips sit in
    // a framed fader, the live board's do not).
    CSliderTriggerCtrl(bool bFramed, QWidget* pParent);

    bool m_bMidi;  // the slider has a MIDI input binding
    bool m_bDmx;   // the slider has a DMX input binding
    bool m_bFramed;

    // Both marks at once, repainted only when one changes (a page refresh sets them all).
    void SetMarks(bool midi, bool dmx);

    // The skin's 16-pixel marks: DMX input and MIDI.
    enum { ICON_DMX = 61, ICON_MIDI = 62, ORBENA_ICON_DMX = 34, ORBENA_ICON_MIDI = 35 };

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif
