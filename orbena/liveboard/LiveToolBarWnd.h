#ifndef ORBENA_LIVETOOLBARWND_H
#define ORBENA_LIVETOOLBARWND_H

#include <QIcon>

#include "liveboard/LiveToolWnd.h"

class QPushButton;

namespace orbena {

// The live board's command bar: blackout, full white, next, pause and the DMX levels
// monitor. The first four act on the show's live state (blackout and full white never on
// together) and tell the board of each change; with Alt held a button edits its binding.
class CLiveToolBarWnd : public CLiveToolWnd
{
    Q_OBJECT

public:
    explicit CLiveToolBarWnd(QWidget* parent);

    void SetBlackOut(bool on);
    void SetBeamOn(bool on);
    void SetPause(bool on);
    // The next live scene of the current area.
    void Next();
    // Full white, blackout and pause off, telling no one.
    void ReleaseCommands();
    // The DMX levels button shows the main window's monitor flag.
    void Update();
    void UpdateLanguage() override;

    QPushButton* BlackOutButton() const { return m_pBlackOut; }
    QPushButton* BeamOnButton() const { return m_pBeamOn; }
    QPushButton* NextButton() const { return m_pNext; }
    QPushButton* PauseButton() const { return m_pPause; }
    QPushButton* DmxLevelsButton() const { return m_pDmxLevels; }

    // Pictures of "Icons_48x48.png".
    enum {
        PIC_WHITE_OFF = 0, PIC_WHITE_ON = 1, PIC_BLACKOUT_OFF = 2, PIC_BLACKOUT_ON = 3, PIC_NEXT = 4,
        PIC_PAUSE_OFF = 5, PIC_PAUSE_ON = 6, PIC_DMX_OFF = 7, PIC_DMX_ON = 8
    };

signals:
    void boChanged(bool bBo);
    void whiteChanged(bool bWhite);
    void nextChanged(bool bNext);
    void pauseChanged(bool bPause);
    void dmxLevels();

public slots:
    void OnBlackOut();
    void OnBeamOn();
    void OnNext();
    void OnPause();
    void OnDmxLevels();

private:
    // The picture of `button` for its state.
    void Show(QPushButton* button, int picture);
    // Blackout and full white: one on turns the other off (each picture's on form follows
    // its off form).
    void SetExclusive(bool on, bool& state, bool& other, QPushButton* button, QPushButton* otherButton,
                      int offPicture, int otherOffPicture);
    // True when the press was Alt's: the binding was edited instead.
    static bool Learned(int record);

    QPushButton* m_pBlackOut = nullptr;
    QPushButton* m_pBeamOn = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pPause = nullptr;
    QPushButton* m_pDmxLevels = nullptr;
    // The nine pictures, made once: a command switched during a show makes none.
    QIcon m_icons[PIC_DMX_ON + 1];
};

} // namespace orbena

#endif
