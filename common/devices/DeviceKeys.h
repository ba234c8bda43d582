#ifndef DEVICEKEYS_H
#define DEVICEKEYS_H

#include <QByteArray>

// The four 16-byte cipher keys that the program and the interfaces' firmware share.
// One process-wide store: the built-in values are only defaults, a setting may replace
// them. Keys are secrets: nothing here (or in its callers) writes them to a log or file.
class CDeviceKeys
{
public:
    static constexpr int Count = 4;
    static constexpr int Size = 16;

    // Copies key `index` (0 to 3) into `out`; false for an index out of range.
    static bool GetKey(int index, unsigned char out[Size]);
    // Replaces key `index`; false (nothing changed) unless the index is valid and
    // `key` holds exactly 16 bytes. Device managers pick the change up in InitKeySchedules.
    static bool SetKey(int index, const QByteArray& key);
    // The byte the 3D-visualiser link adds to every payload byte; the program and the
    // visualiser must agree on it, so it is kept and replaced like the keys.
    static unsigned char GetLinkScramble();
    static void SetLinkScramble(unsigned char value);
    // The 16-byte code that sends an interface into its boot loader (a firmware update).
    // Kept and replaced like the keys, and as secret: anyone holding it can stop an
    // interface's output. Set refuses anything but exactly 16 bytes.
    static void GetBootRequestCode(unsigned char out[Size]);
    static bool SetBootRequestCode(const QByteArray& code);
    // Puts the built-in defaults back (the keys, the link byte and the boot-loader code).
    static void RestoreDefaults();
};

#endif
