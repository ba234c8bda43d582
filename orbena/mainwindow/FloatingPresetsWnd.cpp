#include "mainwindow/FloatingPresetsWnd.h"

#include <QHBoxLayout>

#include "frame/OBTranslate.h"
#include "mainwindow/OrbenaIniFile.h"
#include "widgets/OBHelpers.h"

namespace orbena {

CFloatingPresetsWnd::CFloatingPresetsWnd(COrbenaIniFile& iniFile, QWidget* presets, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_iniFile(iniFile), m_presets(presets), m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    UpdateLanguage();
}

void CFloatingPresetsWnd::AddPresets()
{
    m_layout->addWidget(m_presets);
    m_presets->show();
    // A place on a screen that is gone no longer: the window manager chooses.
    if (IsValidRect(m_iniFile.m_rcFloatingPresets))
        setGeometry(m_iniFile.m_rcFloatingPresets);
    show();
}

void CFloatingPresetsWnd::RemovePresets()
{
    m_layout->removeWidget(m_presets);
    hide();
}

void CFloatingPresetsWnd::UpdateLanguage()
{
    setWindowTitle(GetOBWord(36));
}

void CFloatingPresetsWnd::Close()
{
    close();
}

void CFloatingPresetsWnd::hideEvent(QHideEvent* event)
{
    // The close button, Escape and the switch back to the docked presets all end here.
    if (!isMinimized())
        m_iniFile.m_rcFloatingPresets = geometry();
    QDialog::hideEvent(event);
}

} // namespace orbena
