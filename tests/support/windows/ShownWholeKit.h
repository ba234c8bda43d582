#ifndef SHOWNWHOLEKIT_H
#define SHOWNWHOLEKIT_H

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"

// The languages a window is looked at in, by index and code.
struct SShownLanguage {
    int index;
    const char* code;
};
inline void PrintTo(const SShownLanguage& language, std::ostream* os) { *os << language.code; }
// For INSTANTIATE_TEST_SUITE_P: the 15 languages, named by their codes.
inline auto EveryShownLanguage()
{
    return ::testing::Values(SShownLanguage{0, "en"}, SShownLanguage{1, "fr"}, SShownLanguage{2, "de"},
                             SShownLanguage{3, "nl"}, SShownLanguage{4, "es"}, SShownLanguage{5, "it"},
                             SShownLanguage{6, "pt_BR"}, SShownLanguage{7, "cs"}, SShownLanguage{8, "pl"},
                             SShownLanguage{9, "ru"}, SShownLanguage{10, "el"}, SShownLanguage{11, "zh_CN"},
                             SShownLanguage{12, "zh_TW"}, SShownLanguage{13, "ko"}, SShownLanguage{14, "ja"});
}
inline std::string ShownLanguageName(const ::testing::TestParamInfo<SShownLanguage>& info)
{
    return std::string(info.param.code);
}

// Collects what a shown widget cuts or cannot draw; with OB_PICTURES_DIR set, keeps its grab
// there as "orbena-<language>-<where>.png".
class CShownWhole
{
public:
    explicit CShownWhole(const char* code) : m_code(QLatin1String(code)) {}
    void Look(QWidget* widget, const QString& where)
    {
        QCoreApplication::processEvents();
        const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
        if (!dir.isEmpty() && QDir().mkpath(dir))
            widget->grab().save(QStringLiteral("%1/orbena-%2-%3.png").arg(dir, m_code, where));
        for (const QString& cut : CutTexts(widget))
            faults << where + QStringLiteral(": cut ") + cut;
        for (const QString& box : MissingGlyphs(widget))
            faults << where + QStringLiteral(": no glyph ") + box;
    }

    QStringList faults;

private:
    QString m_code;
};

#endif
