#ifndef CHANNELDIALOGS_H
#define CHANNELDIALOGS_H

#include <functional>

class COBChannel;
class QWidget;

// The dialogs a channel card opens that live with other windows. Unset, the card's button
// does nothing.
struct SChannelDialogs {
    // Runs the target dialog and applies its result to the channel; true when accepted.
    std::function<bool(COBChannel* channel, QWidget* parent)> editTarget;
};

// The profile editor tab installs the target dialog here; tests may put their own.
SChannelDialogs& ChannelDialogs();

#endif
