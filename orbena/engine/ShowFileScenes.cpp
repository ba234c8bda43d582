// The project's scenes and programs sections.

#include "engine/Show.h"

#include "fixtures/OrbenaFile.h"

namespace orbena {

void CShow::WriteScenes(COrbenaFile& file, bool programs)
{
    Q_UNUSED(file);
    Q_UNUSED(programs);
}

void CShow::ReadScenes(COrbenaFile& file, bool programs, bool import)
{
    Q_UNUSED(file);
    Q_UNUSED(programs);
    Q_UNUSED(import);
}

} // namespace orbena
