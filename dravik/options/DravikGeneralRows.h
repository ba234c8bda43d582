#ifndef DRAVIKGENERALROWS_H
#define DRAVIKGENERALROWS_H

#include "options/GeneralPageRows.h"

class CDravikIniFile;
class QCheckBox;

// Dravik's rows of the general page's "Options" group: reopen the last project, restart
// the buttons that were playing, auto save.
class CDravikGeneralRows : public IGeneralPageRows
{
public:
    explicit CDravikGeneralRows(CDravikIniFile& ini) : m_ini(ini) {}

    void AddRows(QGroupBox* group) override;
    void Apply() override;
    void UpdateLanguage() override;

    QCheckBox* m_pLastShow = nullptr;
    QCheckBox* m_pStartScenes = nullptr;
    QCheckBox* m_pAutoSave = nullptr;

private:
    CDravikIniFile& m_ini;
};

#endif
