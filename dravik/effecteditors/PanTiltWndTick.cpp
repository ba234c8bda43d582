#include "effecteditors/PanTiltWnd.h"
#include "effects/EffectGenerator.h"
#include "effects/PanTiltPreview.h"
#include "show/Show.h"
#include "widgets/PanTiltGrid.h"

namespace {

// Only the level: the composition decides from its own flags what reaches the output.
void WriteEditLevel(int universe, int address, unsigned char level)
{
    if (pShow && universe >= 0 && universe < pShow->editLevels.Count() && address >= 0 && address < 512)
        pShow->editLevels[universe][address] = level;
}

} // namespace

void CPanTiltWnd::OnTimer(bool writeLevels, int elapsedMs)
{
    if (!playing)
        return;
    const PanTiltLevelWriter writer = WriteEditLevel;
    grid->PlayPreview(*generator, {curStep, nextStep, timeInStep}, stepDuration, elapsedMs,
                      writeLevels && pShow ? &writer : nullptr, PLAY_MARK_GENERATOR);
}
