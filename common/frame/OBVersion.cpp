#include "frame/OBVersion.h"

#include "frame/OBOem.h"

QString GetProgramVersion()
{
    if (IsOrbena())
        return QStringLiteral("1.8.2");
    // Dravik shows its branding's version text; a record without one shows the release.
    return _OEM_VERSION_.isEmpty() ? QStringLiteral("1.6.2") : _OEM_VERSION_;
}
