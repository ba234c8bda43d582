#ifndef GENERALPAGE_H
#define GENERALPAGE_H

#include "options/OptionPage.h"

class CDravikIniFile;
class QButtonGroup;
class QCheckBox;
class QFontComboBox;
class QGroupBox;
class QListWidget;
class QRadioButton;
class QSpinBox;

// The first options page: program name and version, language, application font, universe
// count, start-up options, the plan's refresh period and the start wizard. Nothing is
// written before Apply().
class CGeneralPage : public COptionPage
{
    Q_OBJECT
public:
    explicit CGeneralPage(CDravikIniFile& ini, QWidget* parent = nullptr);

    void Apply() override;
    void UpdateLanguage() override;

    // The wizard box of the two wizard flags, and back.
    static Qt::CheckState WizardState(bool showStart, bool showDevices);
    static void WizardFlags(Qt::CheckState state, bool& showStart, bool& showDevices);

    QListWidget* m_pLanguages;
    QFontComboBox* m_pFontFamily;
    QSpinBox* m_pFontSize;
    QListWidget* m_pUniverses;
    QCheckBox* m_pLastShow;
    QCheckBox* m_pStartScenes;
    QCheckBox* m_pAutoSave;
    QButtonGroup* m_pRefresh;          // ids 1 to 4 (x 40 ms)
    QCheckBox* m_pWizard;

public slots:
    void SetDefaultFont();

private:
    CDravikIniFile& m_ini;
    QGroupBox* m_pGroups[7];
};

#endif
