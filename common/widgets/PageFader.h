#ifndef PAGEFADER_H
#define PAGEFADER_H

#include <QWidget>

// A fader of a channel-faders page as the page's shared mechanics see it: it takes values
// while scrolled out of view without setting its widgets (stale), brings them up to date when
// it comes back, and is renumbered when the page moves.
class CPageFader : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    bool IsStale() const { return m_bStale; }
    // Brings the widgets to the value kept while the fader was out of view.
    virtual void SyncWidgets() = 0;
    virtual void SetAddress(int address) = 0;
    virtual void SetUniverse(int universe) = 0;

protected:
    bool m_bStale = false;   // out of view: the widgets still show an older value
};

#endif
