#ifndef ORBENA_OPTIONSROWS_H
#define ORBENA_OPTIONSROWS_H

#include <functional>

#include "options/GeneralPageRows.h"

class CPasswordField;
class QCheckBox;
class QLineEdit;

namespace orbena {

class COrbenaIniFile;

// Orbena's rows of the general page's "Options" group: the shutdown lock and its password,
// reopening the last project, the steps following the play, DMX levels as percentages.
class COrbenaGeneralRows : public IGeneralPageRows
{
public:
    // `displayModeChanged` runs once in an Apply that changed the percent display.
    COrbenaGeneralRows(COrbenaIniFile& ini, std::function<void()> displayModeChanged)
        : m_ini(ini), m_displayModeChanged(std::move(displayModeChanged))
    {
    }

    void AddRows(QGroupBox* group) override;
    void Apply() override;
    void UpdateLanguage() override;

    QCheckBox* m_pLockClose = nullptr;
    QLineEdit* m_pPassword = nullptr;
    QCheckBox* m_pLastShow = nullptr;
    QCheckBox* m_pPlaySteps = nullptr;
    QCheckBox* m_pPercent = nullptr;

private:
    COrbenaIniFile& m_ini;
    std::function<void()> m_displayModeChanged;
    CPasswordField* m_pPasswordField = nullptr;
};

} // namespace orbena

#endif
