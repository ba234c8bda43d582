#ifndef SHOWQUERY_H
#define SHOWQUERY_H

#include <QList>
#include <QPair>

// What the shared windows ask of the program's show document. The windows are built into
// Dravik and Orbena alike and cannot know either program's show class, so the show
// implements this and the main window publishes it as `pShowQuery`. Every answer has a
// harmless default for a program (or a test) that has no show.
class IShowQuery
{
public:
    virtual ~IShowQuery() = default;
    // The channel-edit mode: 0, 1 or 2 while a scene is edited, 3 when none is.
    virtual int GetEditChanMode() const { return 3; }
    // The masks in their display order: how many, and the (universe, address) of each
    // channel level of mask `index` in order (none for an index outside the list).
    virtual int GetMaskCount() const { return 0; }
    virtual QList<QPair<int, int>> GetMaskAddresses(int index) const { return {}; }
    // The channel type (obChannelType) of the profile channel patched at (universe,
    // address); -1 for a free address and for one outside the show's address table.
    virtual int GetPatchedChannelType(int universe, int address) const { return -1; }
    // The show's universe count, and the 512 DMX-input levels of `universe` as the input
    // last wrote them (null for a universe outside the show's input table).
    virtual int GetUniverseCount() const { return 1; }
    virtual const unsigned char* GetDmxInLevels(int universe) const { return nullptr; }
    // Whether the activ marks of the current item may be switched now: Orbena's mode
    // controls ignore a press otherwise. Only a program being edited has activ marks.
    virtual bool CanMarkActiv() const { return false; }
};

// Null while no show is published: the windows then take the defaults above.
extern IShowQuery* pShowQuery;

// The edit mode of the published show, or 3 without one.
int ShowEditChanMode();

#endif
