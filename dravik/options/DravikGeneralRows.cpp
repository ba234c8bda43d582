/*
 * Fills a group box with three check boxes for settings of the program and copies their states
 * back on request. AddRows has to run first, since it creates the boxes that Apply and
 * UpdateLanguage use without a check. Ticking a box changes nothing in the settings until Apply is
 * called.
 */
#include "options/DravikGeneralRows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "options/DravikIniFile.h"
#include "options/GeneralPage.h"

namespace {
enum { WORD_LAST_SHOW = 163, WORD_START_SCENES = 436, WORD_AUTO_SAVE = 687 };
}

void CDravikGeneralRows::AddRows(QGroupBox* group)
{
    // The group is the parent and so deletes the boxes; the members only point at them.
    m_pLastShow = new QCheckBox(GetOBWord(WORD_LAST_SHOW), group);
    m_pLastShow->setChecked(m_ini.m_bOpenLastShow);
    m_pStartScenes = new QCheckBox(GetOBWord(WORD_START_SCENES), group);
    m_pStartScenes->setChecked(m_ini.m_bStartScenes);
    m_pAutoSave = new QCheckBox(GetOBWord(WORD_AUTO_SAVE), group);
    m_pAutoSave->setChecked(m_ini.bAutoSave);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 6, 4, 4);
    layout->addWidget(m_pLastShow);
    layout->addWidget(m_pStartScenes);
    layout->addWidget(m_pAutoSave);
}

void CDravikGeneralRows::Apply()
{
    m_ini.m_bOpenLastShow = m_pLastShow->isChecked();
    m_ini.m_bStartScenes = m_pStartScenes->isChecked();
    m_ini.bAutoSave = m_pAutoSave->isChecked();
}

void CDravikGeneralRows::UpdateLanguage()
{
    m_pLastShow->setText(GetOBWord(WORD_LAST_SHOW));
    m_pStartScenes->setText(GetOBWord(WORD_START_SCENES));
    m_pAutoSave->setText(GetOBWord(WORD_AUTO_SAVE));
}

// Declared with the shared page: Dravik's page over its rows, which it names for its
// callers.
CGeneralPage::CGeneralPage(CDravikIniFile& ini, QWidget* parent)
    : CGeneralPage(ini, std::make_unique<CDravikGeneralRows>(ini), parent)
{
    // The cast is sound because this constructor itself passed a CDravikGeneralRows to the one it
    // delegates to, which has finished by now.
    auto* rows = static_cast<CDravikGeneralRows*>(GetRows());
    m_pLastShow = rows->m_pLastShow;
    m_pStartScenes = rows->m_pStartScenes;
    m_pAutoSave = rows->m_pAutoSave;
}
