#ifndef SHOWQUERY_H
#define SHOWQUERY_H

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
};

// Null while no show is published: the windows then take the defaults above.
extern IShowQuery* pShowQuery;

// The edit mode of the published show, or 3 without one.
int ShowEditChanMode();

#endif
