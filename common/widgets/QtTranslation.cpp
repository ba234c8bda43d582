#include "widgets/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <map>
#include <memory>

namespace {

enum { NB_LANGUAGES = 15 };

// Installs the file `name` (Qt strips "_BR", then "_pt" when no file has the full name),
// loaded once; "" or a missing file installs none.
bool UseFile(const QString& name)
{
    static std::map<QString, std::unique_ptr<QTranslator>> loaded;
    static QTranslator* installed = nullptr;
    QTranslator* wanted = nullptr;
    if (!name.isEmpty()) {
        // A file tried before keeps its answer: its translator, or none when it is missing.
        auto found = loaded.find(name);
        if (found == loaded.end()) {
            auto translator = std::make_unique<QTranslator>();
            if (!translator->load(name, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
                translator.reset();
            found = loaded.emplace(name, std::move(translator)).first;
        }
        wanted = found->second.get();
    }
    if (installed != wanted) {
        if (installed)
            QCoreApplication::removeTranslator(installed);
        installed = wanted;
        if (wanted)
            QCoreApplication::installTranslator(wanted);
    }
    return wanted != nullptr;
}

} // namespace

QString QtTranslationName(int language)
{
    // In the order of the word tables' languages.
    static const char* const names[NB_LANGUAGES] = {nullptr, "fr", "de", "nl", "es", "it", "pt_BR", "cs",
                                                    "pl",    "ru", "el", "zh_CN", "zh_TW", "ko", "ja"};
    if (language <= 0 || language >= NB_LANGUAGES)
        return QString();
    return QStringLiteral("qtbase_") + QLatin1String(names[language]);
}

bool UseQtTranslation(int language) { return UseFile(QtTranslationName(language)); }

bool UseQtTranslation(const QLocale& locale)
{
    const bool english = locale.language() == QLocale::English || locale.language() == QLocale::C;
    return UseFile(english ? QString() : QStringLiteral("qtbase_") + locale.name());
}
