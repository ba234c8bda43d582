#ifndef PAGESCOPEKIT_H
#define PAGESCOPEKIT_H

#include <QDialog>
#include <QStringList>

#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBBoxHook.h"

// What a settings page needs around it in a test: the skin, the first language, a settings
// object of the test's own in pIniFile, and every modal box accepted and recorded instead of
// waiting for a user. Remove() (or going away) puts the settings and the boxes back.
class CPageScope
{
public:
    CPageScope() = default;
    CPageScope(const CPageScope&) = delete;
    CPageScope& operator=(const CPageScope&) = delete;
    ~CPageScope() { Remove(); }

    void Install(CIniFile& ini)
    {
        UseTestSkin(1);
        COBTranslate::SetLanguage(0);
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            box->accept();
        });
        if (!m_installed)
            m_oldIni = pIniFile;
        pIniFile = &ini;
        m_installed = true;
    }
    void Remove()
    {
        SetOBBoxHook(nullptr);
        if (m_installed)
            pIniFile = m_oldIni;
        m_installed = false;
    }

    QStringList boxes;              // "title|text" of each box shown

private:
    CIniFile* m_oldIni = nullptr;
    bool m_installed = false;
};

#endif
