#ifndef DEVICEIDENTITYKIT_H
#define DEVICEIDENTITYKIT_H

#include "devices/DeviceManager.h"
#include "support/SimInterfaceCodec.h"

#include <QByteArray>
#include <QString>

// What a simulated interface answers when it is identified: its product reference, its
// firmware a.b.c.d and its default configuration (port code, frame size code, area code).
inline void SetIdentity(CSimInterfaceCodec& codec, const QString& product, const QByteArray& firmware,
                        const QByteArray& defaultConfig)
{
    unsigned char ref[16];
    CDeviceManager::StrToHexa(product, ref, sizeof ref);
    codec.SetAnswer(0x30, 0x71, QByteArray(reinterpret_cast<const char*>(ref), sizeof ref));
    codec.SetAnswer(0x40, 0x41, firmware);
    codec.SetAnswer(0x30, 0x11, QByteArray(), defaultConfig);
}

// The requests `codec` got with this command and sub-command, in order.
inline QList<SimFrame> RequestsOf(const CSimInterfaceCodec& codec, unsigned char command, unsigned char sub)
{
    QList<SimFrame> out;
    for (const SimFrame& frame : codec.requests)
        if (frame.Command() == command && frame.Sub() == sub)
            out.append(frame);
    return out;
}

#endif
