/*
 * Hands out one shared set of dialog hooks, created on first use.
 */
#include "patch/ChannelDialogs.h"

SChannelDialogs& ChannelDialogs()
{
    static SChannelDialogs dialogs;
    return dialogs;
}
