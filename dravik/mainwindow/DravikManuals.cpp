// The Help menu's manuals and the start of the remote-control program.

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "mainwindow/Dravik.h"
#include "mainwindow/DravikManuals.h"

namespace {

// Languages without manuals of their own read the English one, marked with a suffix.
const char* ManualSuffix(int language)
{
    switch (language) {
    case 9: return " ru";
    case 11:
    case 12: return " cn";
    case 13: return " kr";
    case 14: return " jp";
    default: return nullptr;
    }
}

// Sets the word table's language for as long as it lives.
class CLanguageScope
{
public:
    explicit CLanguageScope(int language) : m_saved(COBTranslate::GetLanguage())
    {
        COBTranslate::SetLanguage(language);
    }
    ~CLanguageScope() { COBTranslate::SetLanguage(m_saved); }

private:
    int m_saved;
};

}

QString Dravik::GetManual(int nEntry)
{
    const char* suffix = ManualSuffix(COBTranslate::GetLanguage());
    const int word = nEntry >= 1 && nEntry <= 9 ? 475 + nEntry : 475;
    QString name;
    if (suffix) {
        CLanguageScope english(0);
        name = GetOBWord(word) + QLatin1String(suffix);
    } else {
        name = GetOBWord(word);
    }
    return name + QStringLiteral(".pdf");
}

void Dravik::StartManual(int nEntry)
{
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    auto open = [this](const QString& path) { OpenUrl(QUrl::fromLocalFile(path)); };
    QString relative;
    if (_OEM_TYPE_ == VESPIN_OEM_TYPE) {
        if (nEntry < 0 || nEntry >= NB_VESPIN_MANUALS)
            return;
        relative = QStringLiteral("Manuals/") + QString::fromUtf8(VESPIN_MANUALS[nEntry]) + QStringLiteral(".pdf");
    } else if (_OEM_TYPE_ == FENDRO_OEM_TYPE) {
        if (nEntry < 0 || nEntry >= NB_FENDRO_MANUALS)
            return;
        relative = QStringLiteral("Manuals/") + QString::fromUtf8(FENDRO_MANUALS[nEntry]) + QStringLiteral(".pdf");
    } else {
        relative = QStringLiteral("Manuals/dravik/") + COBTranslate::GetManualsSubFolder() + GetManual(nEntry);
    }
    if (QFileInfo::exists(folder + relative)) {
        open(folder + relative);
        return;
    }
    if (_OEM_TYPE_ == VESPIN_OEM_TYPE || _OEM_TYPE_ == FENDRO_OEM_TYPE || COBTranslate::GetLanguage() == 0)
        return;
    // The English manual stands in for a missing translation.
    QString english;
    {
        CLanguageScope scope(0);
        english = QStringLiteral("Manuals/dravik/") + COBTranslate::GetManualsSubFolder() + GetManual(nEntry);
    }
    if (QFileInfo::exists(folder + english))
        open(folder + english);
}

bool Dravik::OpenUrl(const QUrl& url)
{
    return m_urlOpener ? m_urlOpener(url) : QDesktopServices::openUrl(url);
}

void Dravik::StartTasmo()
{
    netLinks.StartRemoteProgram();
}
