#ifndef PROFILECHANNELSTAB_H
#define PROFILECHANNELSTAB_H

class QAction;

// What the channel strip asks of the profile editor tab around it. The tab owns the edited
// profile (`pEditProfile`), the actions and the scroll area; the strip edits the channel
// list of the current mode in place and tells the tab after each change.
class IProfileChannelsTab
{
public:
    // The tab's actions that the strip's context menu offers.
    enum eAction {
        ACTION_ADD, ACTION_REMOVE, ACTION_UPDATE, ACTION_COPY, ACTION_PASTE,
        ACTION_UNDEF, ACTION_MACRO, ACTION_CONTROL, ACTION_RESET
    };

    virtual ~IProfileChannelsTab() = default;

    virtual int CurrentChannel() const = 0;
    virtual void SetCurrentChannel(int index) = 0;
    // Enables the tab's channel actions for the current channel.
    virtual void UpdateChannelsBar() = 0;
    virtual QAction* Action(eAction action) const = 0;
    // True when it has just replaced the edited profile by a copy and rebuilt the strip.
    virtual bool CheckProfile() = 0;
    // Makes a new empty edited profile.
    virtual void CreateProfile() = 0;
    virtual void UpdateNbBeams() = 0;
    // Renumbers the channels of the current mode, shows the count, marks the profile modified.
    virtual void UpdateNbChannels() = 0;
    virtual void SetModified(bool modified) = 0;
    // The next range change of the scroll area's horizontal bar moves it to the end.
    virtual void SetScrollToEnd() = 0;
    // The 3D tab stores its fields into the edited profile.
    virtual void Get3DParams() = 0;
};

#endif
