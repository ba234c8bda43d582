#ifndef ORBENA_LIVEFADERWND_H
#define ORBENA_LIVEFADERWND_H

#include "liveboard/LiveToolWnd.h"

class CTitleWnd;
class QPushButton;

namespace orbena {

class CWideSlider;

// The common part of the live dimmer and the live speed: a title, a wide fader from 0 to
// 100 starting at 50 (50 changes nothing) and a button back to 50. The fader's moves reach
// the show through the tool's setter; the steps of keys and devices go through the spin
// box as a user's typing would; an Alt press on the fader edits the tool's binding.
class CLiveFaderWnd : public CLiveToolWnd
{
    Q_OBJECT

public:
    CLiveFaderWnd(int titleWord, int record, QWidget* parent);
    CWideSlider* GetSlider() const { return m_pSlider; }
    QPushButton* DefaultButton() const { return m_pDefault; }
    void UpdateLanguage() override;

public slots:
    void OnDefault();

protected:
    // The show's value this fader sets, and the setter (with `notify` it tells the board).
    virtual int ShowValue() const = 0;
    virtual void Apply(int value, bool notify) = 0;
    // The spin box to the show's value + `step`, within 0..100 and the fader's range.
    void Step(int step);
    void EditBinding();

private:
    int m_titleWord;
    int m_record;
    CTitleWnd* m_pTitle = nullptr;
    CWideSlider* m_pSlider = nullptr;
    QPushButton* m_pDefault = nullptr;
};

} // namespace orbena

#endif
