#ifndef SHOWLEVELSINK_H
#define SHOWLEVELSINK_H

#include "fixtures/FixtureLevelSink.h"

class CShow;

// The show as the fixtures see it (FixtureLevelSink.h): a fixture's show writers land in
// the live layer or the edit layer, and the plan draws from the composed output. The main
// window installs its show's sink once the layers exist.
class CShowLevelSink : public IFixtureLevelSink
{
public:
    explicit CShowLevelSink(CShow& show) : m_show(show) {}

    int GetNbUniverses() const override;
    void SetShowLevel(int universe, int address, unsigned char level, bool live) override;
    const unsigned char* GetOutputLevels(int universe) const override;

private:
    CShow& m_show;
};

#endif
