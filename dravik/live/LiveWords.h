#ifndef LIVEWORDS_H
#define LIVEWORDS_H

// The live windows' own entries of the word table, besides the numbered words they share
// with the rest of the program.
namespace LiveWords {

enum {
    RED = 1101,
    GREEN = 1102,
    BLUE = 1103,
    WHITE = 1104,
    LIVE_TITLE = 1105,     // title of the live buttons panel
    RELEASE_TITLE = 1106,  // title of the release buttons panel, short for its narrow width
};

} // namespace LiveWords

#endif
