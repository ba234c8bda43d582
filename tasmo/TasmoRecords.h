#ifndef TASMORECORDS_H
#define TASMORECORDS_H

#include <QByteArray>

// What Tasmo last heard from the server, member for member as the protocol's messages
// carry it ("n", "id", "a", "l", "s"; "color"; "bo", "next", ...).
namespace tasmo {

// One scene or program button.
struct Scene {
    QByteArray name;     // UTF-8, as the server sent it
    int id = -1;
    int area = -1;       // -1 for programs, which have no area
    int l = 0;
    bool state = false;  // playing
};

// The live colour.
struct Color {
    int r = 0;
    int g = 0;
    int b = 0;
    int w = 0;
    bool rgbw = false;   // the server's colour has a white channel: echoed, never set here
    bool state = false;  // on
};

// The live commands.
struct Command {
    bool blackout = false;
    bool next = false;   // sent once, then cleared
    bool prev = false;   // echoed only
    bool white = false;
    bool hold = false;
    int dimmer = 50;     // 0..100, 50 leaves the level as it is
    int speed = 50;
};

// One channel level.
struct DmxChan {
    int channel = -1;    // from 0
    int universe = -1;   // from 0
    int level = 0;
    bool state = false;  // set rather than released
};

} // namespace tasmo

#endif
