#ifndef GENERALPAGE_H
#define GENERALPAGE_H

#include <memory>

#include "options/OptionPage.h"

class CDravikIniFile;
class CIniFile;
class IGeneralPageRows;
class QButtonGroup;
class QCheckBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QSpinBox;

// The first options page of both programs: program name and version, language,
// application font, universe count, the program's own start-up options (its
// IGeneralPageRows), the plan's refresh period and the start wizard. Nothing is written
// before Apply().
class CGeneralPage : public COptionPage
{
    Q_OBJECT
public:
    CGeneralPage(CIniFile& ini, std::unique_ptr<IGeneralPageRows> rows, QWidget* parent = nullptr);
    // Dravik's page, with its rows (dravik/options/DravikGeneralRows.cpp).
    explicit CGeneralPage(CDravikIniFile& ini, QWidget* parent = nullptr);
    ~CGeneralPage() override;

    void Apply() override;
    void UpdateLanguage() override;

    // The wizard box of the two wizard flags, and back.
    static Qt::CheckState WizardState(bool showStart, bool showDevices);
    static void WizardFlags(Qt::CheckState state, bool& showStart, bool& showDevices);

    IGeneralPageRows* GetRows() const { return m_rows.get(); }
    QGroupBox* GetOptionsGroup() const { return m_pGroups[4]; }

    QListWidget* m_pLanguages;
    QFontComboBox* m_pFontFamily;
    QSpinBox* m_pFontSize;
    QListWidget* m_pUniverses;
    // Beside the list: the most universes the programs output, and that a larger count in
    // the settings file is read as that.
    QLabel* m_pUniverseLimit;
    // Dravik's three rows, by name (null in Orbena's page).
    QCheckBox* m_pLastShow = nullptr;
    QCheckBox* m_pStartScenes = nullptr;
    QCheckBox* m_pAutoSave = nullptr;
    QButtonGroup* m_pRefresh;          // ids 1 to 4 (x 40 ms)
    QCheckBox* m_pWizard;

public slots:
    void SetDefaultFont();

private:
    CIniFile& m_ini;
    std::unique_ptr<IGeneralPageRows> m_rows;
    QGroupBox* m_pGroups[7];
};

#endif
