#ifndef FADERBOXES_H
#define FADERBOXES_H

#include <QLayout>
#include <QList>
#include <QRect>
#include <QWidget>

class QHBoxLayout;

// The faders of a channel-faders page, in boxes of 32 along the page's row, and the part of
// the page in view. A widget's repaint request walks its siblings, so 512 faders side by
// side would make every level refresh of a full page quadratic; and faders scrolled out of
// view wait with their values instead of setting their widgets on every refresh.
class CFaderBoxes
{
public:
    static constexpr int kBoxSize = 32;

    // The row is the page's to place in its layout (margins 0, spacing 1).
    explicit CFaderBoxes(QWidget& page);

    QHBoxLayout* Row() const { return m_row; }

    // The box the next fader goes into (made when the last one is full); the caller adds
    // the fader to the box's layout.
    QWidget* NextBox();
    int Created() const { return m_nCreated; }
    // Takes the part of the page shown now: while the page is hidden every fader counts as
    // in view.
    void TakeView();
    // Whether a fader lies in the part of the page in view, as the view was last taken.
    bool InView(const QWidget* fader) const;

    // A new fader made by `make(box)` in the next box.
    template <class Make>
    auto Add(Make make)
    {
        QWidget* box = NextBox();
        auto* fader = make(box);
        box->layout()->addWidget(fader);
        return fader;
    }
    // The view taken, and the `count` faders now in it that missed values brought up to date.
    template <class Fader>
    void TakeView(Fader* const* faders, int count)
    {
        TakeView();
        for (int i = 0; i < count; ++i)
            if (faders[i]->IsStale() && InView(faders[i]))
                faders[i]->SyncWidgets();
    }
    // A page of `count` faders from `first` out of the `shown` in use: the first renumbered,
    // those past the page hidden, those a smaller page hid brought back by `reuse(fader,
    // address)` before new ones are made by `make(address)`. Answers the new count.
    template <class Fader, class Reuse, class Make>
    static int SetPage(Fader** faders, int shown, int first, int count, Reuse reuse, Make make)
    {
        for (int i = 0; i < count && i < shown; ++i)
            faders[i]->SetAddress(first + i);
        for (int i = count; i < shown; ++i)
            faders[i]->hide();
        for (int i = shown; i < count; ++i) {
            if (faders[i]) {
                reuse(faders[i], first + i);
                faders[i]->show();
            } else {
                faders[i] = make(first + i);
            }
        }
        return count;
    }

private:
    // The page clipped by each of its parents, in page coordinates: what the scroll area
    // shows of it (visibleRegion() would build a region on every refresh).
    QRect ShownRect() const;

    QWidget& m_page;
    QHBoxLayout* m_row;
    QList<QWidget*> m_boxes;
    int m_nCreated = 0;
    bool m_bViewShown = false;
    QRect m_viewRect;
};

#endif
