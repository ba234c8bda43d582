/*
 * Supplies value-parameterized tests with one language per instance: OrbenaLanguages goes in as
 * the generator and OrbenaLanguageName as the name function, so each code ends a test's name.
 */
#ifndef ORBENALANGUAGES_H
#define ORBENALANGUAGES_H

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// The 15 languages Orbena offers, as test parameters: the settings' index and a code for
// the test's name.
struct SOrbenaLanguage {
    int index;
    const char* code;
};
// GoogleTest finds this by argument-dependent lookup; without it a failure would show the struct's
// raw bytes, pointer included.
inline void PrintTo(const SOrbenaLanguage& language, std::ostream* os) { *os << language.code; }

inline auto OrbenaLanguages()
{
    return ::testing::Values(SOrbenaLanguage{0, "en"}, SOrbenaLanguage{1, "fr"}, SOrbenaLanguage{2, "de"},
                             SOrbenaLanguage{3, "nl"}, SOrbenaLanguage{4, "es"}, SOrbenaLanguage{5, "it"},
                             SOrbenaLanguage{6, "pt_BR"}, SOrbenaLanguage{7, "cs"}, SOrbenaLanguage{8, "pl"},
                             SOrbenaLanguage{9, "ru"}, SOrbenaLanguage{10, "el"}, SOrbenaLanguage{11, "zh_CN"},
                             SOrbenaLanguage{12, "zh_TW"}, SOrbenaLanguage{13, "ko"}, SOrbenaLanguage{14, "ja"});
}

// GoogleTest accepts only letters, digits and underscores here, and no name twice: hence pt_BR,
// not pt-BR.
inline std::string OrbenaLanguageName(const ::testing::TestParamInfo<SOrbenaLanguage>& info)
{
    return info.param.code;
}

#endif
