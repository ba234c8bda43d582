/*
 * Opens the shared DMX levels dialog on a show by wrapping it in a shared levels source.
 */
#include "presets/DravikDmxLevelsDlg.h"

#include "presets/ShowLevelsSource.h"
#include "widgets/FadersHost.h"

CDravikDmxLevelsDlg::CDravikDmxLevelsDlg(CShow& show, std::unique_ptr<IFadersHost> host, int rows, QWidget* parent)
    : CDMXLevelsDlg(std::make_shared<CShowLevelsSource>(show), std::move(host), rows, parent)
{
}
