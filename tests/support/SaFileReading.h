#pragma once

// Reads back what the stand-alone writers encipher, the way the interface does.

#include <QByteArray>

#include "devices/Aes128.h"
#include "devices/DeviceKeys.h"

// Deciphers the whole 16-byte blocks of `data` with the fourth device key.
inline QByteArray DecipherSaBlocks(const QByteArray& data)
{
    CAes128 cipher;
    unsigned char key[CDeviceKeys::Size];
    CDeviceKeys::GetKey(3, key);
    cipher.SetKey(key);
    QByteArray out(data.size(), '\0');
    for (int at = 0; at + CAes128::BlockSize <= data.size(); at += CAes128::BlockSize)
        cipher.DecryptBlock(reinterpret_cast<const unsigned char*>(data.constData() + at),
                            reinterpret_cast<unsigned char*>(out.data() + at));
    return out;
}

// The little-endian 32-bit value at `at`.
inline quint32 SaLe32(const QByteArray& data, int at)
{
    quint32 v = 0;
    for (int b = 3; b >= 0; --b)
        v = v << 8 | quint8(data.at(at + b));
    return v;
}
