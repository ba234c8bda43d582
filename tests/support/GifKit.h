#ifndef GIFKIT_H
#define GIFKIT_H

#include <QByteArray>

#include <vector>

// A GIF of w x h frames, each in one colour of its table (0 red, 1 black), written without a
// library: each pixel's code follows a clear code, so the codes stay three bits wide.
inline QByteArray ColourFramesGif(int w, int h, const std::vector<int>& colours)
{
    QByteArray gif("GIF89a");
    auto word = [&gif](int v) { gif.append(char(v & 0xff)).append(char(v >> 8)); };
    word(w);
    word(h);
    gif.append(char(0x80)).append(char(0)).append(char(0));  // a global table of two colours
    gif.append("\xff\x00\x00\x00\x00\x00", 6);
    for (int colour : colours) {
        gif.append(',');
        word(0);
        word(0);
        word(w);
        word(h);
        gif.append(char(0));
        gif.append(char(2));  // smallest code size
        QByteArray data;
        quint32 bits = 0;
        int nBits = 0;
        auto put = [&](int code) {
            bits |= quint32(code) << nBits;
            nBits += 3;
            while (nBits >= 8) {
                data.append(char(bits & 0xff));
                bits >>= 8;
                nBits -= 8;
            }
        };
        for (int i = 0; i < w * h; i++) {
            put(4);
            put(colour);
        }
        put(5);
        if (nBits > 0)
            data.append(char(bits & 0xff));
        for (int i = 0; i < data.size(); i += 255) {
            const QByteArray block = data.mid(i, 255);
            gif.append(char(block.size())).append(block);
        }
        gif.append(char(0));
    }
    gif.append(';');
    return gif;
}

// A GIF of one red frame, w x h.
inline QByteArray OneColourGif(int w, int h)
{
    return ColourFramesGif(w, h, {0});
}

#endif
