#ifndef READONLYFOLDER_H
#define READONLYFOLDER_H

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "support/TestUtil.h"

// Makes a folder unwritable for the object's lifetime. The super-user ignores permission
// bits, so the folder is then made immutable too. Locked() is false when neither holds on
// this machine (the caller skips its test).
class CReadOnlyFolder
{
public:
    explicit CReadOnlyFolder(const QString& folder) : m_folder(folder)
    {
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
        const QString probe = m_folder + "/probe";
        if (!WriteTextFile(probe, "x")) {
            m_locked = true;
            return;
        }
        QFile::remove(probe);
        m_immutable = SetImmutable(true);
        m_locked = m_immutable;
    }
    ~CReadOnlyFolder()
    {
        if (m_immutable)
            SetImmutable(false);
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    CReadOnlyFolder(const CReadOnlyFolder&) = delete;
    CReadOnlyFolder& operator=(const CReadOnlyFolder&) = delete;

    bool Locked() const { return m_locked; }

private:
    bool SetImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    QString m_folder;
    bool m_locked = false;
    bool m_immutable = false;
};

#endif
