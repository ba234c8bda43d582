#ifndef CHANNELDIALOGS_H
#define CHANNELDIALOGS_H

#include <functional>

class COBChannel;
class QColor;
class QWidget;

// The dialogs a channel card opens, each replaceable (tests answer them here). Unset, the
// card's button does nothing.
struct SChannelDialogs {
    // Runs the target dialog and applies its result to the channel; true when accepted.
    std::function<bool(COBChannel* channel, QWidget* parent)> editTarget;
    // Runs the channel editor on the channel: its accepted edited copy (the caller owns
    // it), null when refused.
    std::function<COBChannel*(COBChannel* channel, QWidget* parent)> editChannel;
    // Runs the colour dimmer dialog on the two colours; true, with them changed, when accepted.
    std::function<bool(QColor& low, QColor& high, QWidget* parent)> editColorDimmer;
};

// SEAM(channel target dialog, channel editor): the dialogs install themselves here.
SChannelDialogs& ChannelDialogs();

#endif
