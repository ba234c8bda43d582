/*
 * Turns a menu entry into a PDF file name and opens that file. The name comes from the word table,
 * whose language is one global setting; CLanguageScope switches it briefly to get English words.
 * StartManual tries the current language first, then repeats the lookup in English.
 */
#include "widgets/Manuals.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "frame/OBTranslate.h"

namespace {

enum { NB_MANUALS = 10 };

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
        // The old language is already saved here, as members are initialised before the body runs.
        COBTranslate::SetLanguage(language);
    }
    ~CLanguageScope() { COBTranslate::SetLanguage(m_saved); }

private:
    int m_saved;
};

} // namespace

CManuals::CManuals(int firstWord, const QString& folder, const Opener& open, const QString& programFolder)
    : m_firstWord(firstWord), m_folder(folder), m_open(open), m_programFolder(programFolder)
{
}

QString CManuals::GetManual(int nEntry) const
{
    const char* suffix = ManualSuffix(COBTranslate::GetLanguage());
    // With a first word of 475, entry 3 gives word 478, while entry 12 is out of range and gives
    // 475.
    const int word = nEntry >= 1 && nEntry < NB_MANUALS ? m_firstWord + nEntry : m_firstWord;
    QString name;
    if (suffix) {
        // The suffix was chosen before the switch, so language 9 yields the English title followed
        // by " ru.pdf".
        CLanguageScope english(0);
        name = GetOBWord(word) + QLatin1String(suffix);
    } else {
        name = GetOBWord(word);
    }
    return name + QStringLiteral(".pdf");
}

bool CManuals::StartManual(int nEntry) const
{
    const QString folder =
        (m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder) + QLatin1Char('/');
    const QString relative = m_folder + COBTranslate::GetManualsSubFolder() + GetManual(nEntry);
    if (QFileInfo::exists(folder + relative)) {
        m_open(QUrl::fromLocalFile(folder + relative));
        return true;
    }
    // In English the fallback would look for the same path again.
    if (COBTranslate::GetLanguage() == 0)
        return false;
    QString english;
    {
        // Sub-folder and name must both be read inside this scope; GetManual then sees language 0
        // and adds no suffix.
        CLanguageScope scope(0);
        english = m_folder + COBTranslate::GetManualsSubFolder() + GetManual(nEntry);
    }
    if (!QFileInfo::exists(folder + english))
        return false;
    m_open(QUrl::fromLocalFile(folder + english));
    return true;
}
