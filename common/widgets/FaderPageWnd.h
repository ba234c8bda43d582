#ifndef FADERPAGEWND_H
#define FADERPAGEWND_H

#include <QWidget>

#include <array>

#include "widgets/CursorsWnd.h"
#include "widgets/FaderBoxes.h"

class CPageFader;

// The widget of a channel-faders page: one fader per channel of a run of consecutive
// channels, in boxes along one row, with the part of the page in view and the renumbering
// both programs' pages share. The program's page makes, fills and reads its own faders.
class CFaderPageWnd : public QWidget, public IFaderPage
{
    Q_OBJECT

public:
    enum { MAX_FADERS = 512 };
    static constexpr int kBoxSize = CFaderBoxes::kBoxSize;

    QWidget* PageWidget() override { return this; }
    // After a scroll or resize: the faders come into view show their values.
    void SyncView() override;
    // Whether a fader lies in the part of the page in view (any, while the page is not
    // shown), as the view was at the last refresh.
    bool InView(const QWidget* fader) const;

protected:
    explicit CFaderPageWnd(QWidget* parent);

    // The first page of `count` faders, made by NewFader, and the page's layout.
    void MakeFaders(int count);
    // A new fader of `address` in `box`.
    virtual CPageFader* NewFader(QWidget* box, int address) = 0;
    // A fader a smaller page hid, shown again: its universe and address are set, the rest
    // is the program's.
    virtual void ReuseFader(CPageFader* fader) { (void)fader; }
    // A page of `count` faders (at most MAX_FADERS) from address `first`.
    void SetPage(int first, int count);
    CPageFader* PageFaderAt(int index) const;
    // Every fader made so far, those past the page too, to `universe`.
    void SetFadersUniverse(int universe);
    // Takes the part of the page in view, and shows the faders there that missed values.
    void RefreshView();
    void showEvent(QShowEvent* event) override;

    CFaderBoxes m_boxes{*this};   // the faders' parents; those past the page are hidden
    std::array<CPageFader*, MAX_FADERS> m_faders{};
    int m_iFirstChannel = 0;
    int m_nFaders = 0;

private:
    CPageFader* AddFader(int address);
};

#endif
