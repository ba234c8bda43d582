#ifndef ORBENA_SHOWLEVELSINK_H
#define ORBENA_SHOWLEVELSINK_H

#include "fixtures/FixtureLevelSink.h"

namespace orbena {

class CShow;

// Orbena's show as the fixtures' level sink: their level edits land in the scene layer
// and the painter reads the composed output. The running program installs it once the
// layers exist (SetFixtureLevelSink).
class CShowLevelSink : public IFixtureLevelSink
{
public:
    explicit CShowLevelSink(CShow& show) : m_show(show) {}

    int GetNbUniverses() const override;
    // Orbena has no separate live layer for the fixtures: `live` is not used.
    void SetShowLevel(int universe, int address, unsigned char level, bool live) override;
    const unsigned char* GetOutputLevels(int universe) const override;

private:
    CShow& m_show;
};

} // namespace orbena

#endif
