#ifndef DRAVIKDMXLEVELSDLG_H
#define DRAVIKDMXLEVELSDLG_H

#include <memory>

#include "widgets/DMXLevelsDlg.h"

class CShow;

// Dravik's DMX levels monitor: the shared dialog over its show.
class CDravikDmxLevelsDlg : public CDMXLevelsDlg
{
    Q_OBJECT

public:
    // `host` (may be null) opens the options from the universe picker's caption.
    CDravikDmxLevelsDlg(CShow& show, std::unique_ptr<IFadersHost> host, int rows, QWidget* parent);
};

#endif
