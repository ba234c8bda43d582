#ifndef QTTRANSLATION_H
#define QTTRANSLATION_H

#include <QString>

class QLocale;

// Qt's own windows (the file dialogs, the standard buttons of the message boxes) in the
// language the user chose: the Qt translation files of the system, where it has one for
// the language. (No word table here: Tasmo, which has none, uses it too.)

// The base name of Qt's translation file of a word-table language ("qtbase_de"); empty for
// English, whose texts are Qt's own.
QString QtTranslationName(int language);
// Installs Qt's translation of the word-table language `language` in place of the one
// installed before. English, or a language whose file the system lacks, leaves Qt's
// English; false then.
bool UseQtTranslation(int language);
// The same for a locale's language (Tasmo's, whose own texts are English).
bool UseQtTranslation(const QLocale& locale);

#endif
