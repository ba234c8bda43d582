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

// SEAM(channel target dialog): the target dialog installs itself here.
SChannelDialogs& ChannelDialogs();

#endif
