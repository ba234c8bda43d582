#ifndef DRAVIKOPTIONPAGES_H
#define DRAVIKOPTIONPAGES_H

#include "options/OptionsDlg.h"

class CDravikIniFile;

// Dravik's options pages in list order (COptionsDlg's PAGE_ indexes), over its settings.
COptionPageTable DravikOptionPages(CDravikIniFile& ini);

#endif
