#ifndef OBTRANSLATE_H
#define OBTRANSLATE_H

#include <QString>
#include <QStringList>
#include <QVector>

// The 15-language word and help tables. Word n is line n of the table; line 0 holds the
// language names, each written in its own language.
class COBTranslate
{
public:
    enum { NB_LANGUAGES = 15 };

    // Loads "Words.tsv" and "Help.tsv" from a resource folder such as ":/Dravik/Resources/".
    static bool Init(const QString& folder);
    static QString GetOBWord(int n);
    static QString GetOBHelp(int n);
    static QString GetOBTitle(int i);
    static int GetLanguage();
    static void SetLanguage(int language);
    static QString GetManualsSubFolder();
    // The language index of a locale: the table's language, else English.
    static int LanguageFromLocale(const class QLocale& locale);
    static int GetNbWords();

private:
    static int m_language;
};

inline QString GetOBWord(int n) { return COBTranslate::GetOBWord(n); }

#endif
