#ifndef PROFILECHANNELSKIT_H
#define PROFILECHANNELSKIT_H

// A channel strip on an edited profile, with a fake profile editor tab around it.

#include <QAction>
#include <QCoreApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLayout>
#include <QMimeData>
#include <QMouseEvent>

#include <memory>
#include <ostream>

#include "fixtures/FixtureProfile.h"
#include "patch/PatchTab.h"
#include "patch/ProfileChannelCtrl.h"
#include "patch/ProfileChannelsTab.h"
#include "patch/ProfileChannelsWnd.h"
#include "support/ProfileKit.h"

// A preset's DMX range, for comparing a channel's presets with a list of ranges.
struct SRange {
    int start, end;
    bool operator==(const SRange& o) const { return start == o.start && end == o.end; }
    bool operator!=(const SRange& o) const { return !(*this == o); }
};
inline std::ostream& operator<<(std::ostream& os, const SRange& r)
{
    return os << r.start << ".." << r.end;
}

inline QList<SRange> Ranges(const COBChannel* channel)
{
    QList<SRange> r;
    for (const COBPreset* p : channel->presets)
        r << SRange{p->dmxStart, p->dmxEnd};
    return r;
}

class CFakeChannelsTab : public IProfileChannelsTab
{
public:
    CFakeChannelsTab()
    {
        const char* names[] = {"Add", "Remove", "Update", "Copy", "Paste", "Undef", "Macro", "Control", "Reset"};
        for (const char* n : names)
            actions.push_back(std::make_unique<QAction>(QString::fromLatin1(n)));
    }
    int CurrentChannel() const override { return current; }
    void SetCurrentChannel(int index) override { current = index; }
    void UpdateChannelsBar() override {}
    QAction* Action(eAction a) const override { return actions.at(a).get(); }
    // With `fork` set, the next check replaces the edited profile by a copy and rebuilds the
    // strip, as the tab does for a profile of the library.
    bool CheckProfile() override
    {
        if (!fork)
            return false;
        fork = false;
        forked.reset(new CFixtureProfile(*pEditProfile));
        pEditProfile = forked.get();
        strip->UpdateProfile();
        return true;
    }
    void CreateProfile() override
    {
        created.reset(new CFixtureProfile);
        pEditProfile = created.get();
    }
    void UpdateNbBeams() override {}
    void UpdateNbChannels() override
    {
        if (COBMode* mode = pEditProfile ? pEditProfile->GetCurrentMode() : nullptr)
            for (int i = 0; i < mode->channels.size(); i++)
                mode->channels.at(i)->index = i;
        renumbered++;
    }
    void SetModified(bool m) override { modified = m; }
    void SetScrollToEnd() override { scrollToEnd = true; }
    void Get3DParams() override { got3D++; }

    int current = -1;
    std::vector<std::unique_ptr<QAction>> actions;
    bool fork = false;
    std::unique_ptr<CFixtureProfile> forked, created;
    CProfileChannelsWnd* strip = nullptr;
    int renumbered = 0;
    bool modified = false;
    bool scrollToEnd = false;
    int got3D = 0;
};

// Lays a strip's cards out now, as the event loop would before the next event.
inline void SettleStrip(CProfileChannelsWnd& strip)
{
    strip.layout()->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Hands `target` the move and drop events a drag of `drag` would bring at `to` (straight
// to it: the application passes drop events only to the target of a real drag).
inline Qt::DropAction DeliverDrag(QWidget* target, QDrag* drag, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QDragMoveEvent move(to, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, mods);
    static_cast<QObject*>(target)->event(&move);
    QDropEvent drop(to, Qt::MoveAction, drag->mimeData(), Qt::LeftButton, mods);
    static_cast<QObject*>(target)->event(&drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// A press at `from` and a move with the button held: the strip starts its drag.
inline void PressAndMove(CProfileChannelsWnd& strip, QPoint from, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, mods);
    QCoreApplication::sendEvent(&strip, &press);
    QMouseEvent move(QEvent::MouseMove, from + QPoint(3, 0), Qt::NoButton, Qt::LeftButton, mods);
    QCoreApplication::sendEvent(&strip, &move);
}

#endif
