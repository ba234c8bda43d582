/*
 * Keeps the process's shared cipher keys, link byte and boot-loader code in one table that starts
 * from built-in defaults and can be changed at run time. Each accessor copies its value in or out
 * under the table's single mutex, so a reader on another thread gets the old value or the new one,
 * not a mix. Wrong indexes and sizes are refused before the lock is taken. Callers hold copies, so
 * a schedule built from an earlier key does not follow a later change.
 */
#include "devices/DeviceKeys.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstring>

namespace
{
// The defaults every interface firmware is built with.
const unsigned char kDefaultKeys[CDeviceKeys::Count][CDeviceKeys::Size] = {
    {0xD4, 0x78, 0xFA, 0x34, 0x49, 0xFC, 0xAC, 0xF1, 0xC5, 0x40, 0xE6, 0x31, 0xAB, 0x6F, 0x08, 0xDE},
    {0xD7, 0x2C, 0xEB, 0x47, 0x5F, 0x50, 0x10, 0x89, 0x98, 0xB2, 0xF1, 0x34, 0x4F, 0x09, 0x25, 0xB0},
    {0xCF, 0x77, 0x50, 0xFE, 0xA1, 0x52, 0x1B, 0x38, 0x30, 0x2C, 0x7C, 0x1E, 0x71, 0x20, 0x27, 0x81},
    {0xB8, 0xC8, 0x5C, 0x9A, 0xF9, 0xD7, 0x9B, 0x5D, 0xC9, 0xE6, 0xC9, 0x0E, 0x62, 0x78, 0x08, 0xCD},
};

// The visualiser's default.
const unsigned char kDefaultLinkScramble = 0x2B;

// The code the firmware expects before it jumps into its boot loader.
const unsigned char kDefaultBootRequest[CDeviceKeys::Size] = {
    0x3A, 0xC5, 0x91, 0x0E, 0x7B, 0x22, 0xE8, 0x64, 0x1D, 0xB3, 0x5F, 0x90, 0x06, 0xAE, 0x48, 0xD1};

struct KeyTable
{
    QMutex lock;
    unsigned char keys[CDeviceKeys::Count][CDeviceKeys::Size];
    unsigned char linkScramble = kDefaultLinkScramble;
    unsigned char bootRequest[CDeviceKeys::Size];
    // Both arrays are filled here, before the first caller can reach the table.
    KeyTable()
    {
        std::memcpy(keys, kDefaultKeys, sizeof keys);
        std::memcpy(bootRequest, kDefaultBootRequest, sizeof bootRequest);
    }
};

KeyTable& Table()
{
    // Built on the first call; C++ runs this initialisation once even when several threads arrive
    // together.
    static KeyTable table;
    return table;
}
} // namespace

bool CDeviceKeys::GetKey(int index, unsigned char out[Size])
{
    if (index < 0 || index >= Count)
        return false;
    KeyTable& t = Table();
    QMutexLocker locker(&t.lock);
    std::memcpy(out, t.keys[index], Size);
    return true;
}

bool CDeviceKeys::SetKey(int index, const QByteArray& key)
{
    // The copy below reads exactly Size bytes, so a shorter array must not get past this test.
    if (index < 0 || index >= Count || key.size() != Size)
        return false;
    KeyTable& t = Table();
    QMutexLocker locker(&t.lock);
    std::memcpy(t.keys[index], key.constData(), Size);
    return true;
}

unsigned char CDeviceKeys::GetLinkScramble()
{
    KeyTable& t = Table();
    QMutexLocker locker(&t.lock);
    return t.linkScramble;
}

void CDeviceKeys::SetLinkScramble(unsigned char value)
{
    KeyTable& t = Table();
    QMutexLocker locker(&t.lock);
    t.linkScramble = value;
}

void CDeviceKeys::RestoreDefaults()
{
    // One lock covers all three copies, so no other call can run with only some of them restored.
    KeyTable& t = Table();
    QMutexLocker locker(&t.lock);
    std::memcpy(t.keys, kDefaultKeys, sizeof t.keys);
    t.linkScramble = kDefaultLinkScramble;
    std::memcpy(t.bootRequest, kDefaultBootRequest, sizeof t.bootRequest);
}

void CDeviceKeys::GetBootRequestCode(unsigned char out[Size])
{
    KeyTable& t = Table();
    QMutexLocker locker(&t.lock);
    std::memcpy(out, t.bootRequest, Size);
}

bool CDeviceKeys::SetBootRequestCode(const QByteArray& code)
{
    if (code.size() != Size)
        return false;
    KeyTable& t = Table();
    QMutexLocker locker(&t.lock);
    std::memcpy(t.bootRequest, code.constData(), Size);
    return true;
}
