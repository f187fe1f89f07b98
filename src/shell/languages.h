// The languages of the game.
#pragma once

#include <array>

namespace pindle {

struct Language {
    const char* table; ///< Its file in lang/.
    const char* larr;  ///< Its name in the picker, in UTF-8.
    const char* larr1; ///< The label of its flag's frame.
};

constexpr int languageCount = 33;

/// The order is that of the picker's rows and of the rate button's frames, and the store keeps a place in it.
inline constexpr std::array<Language, languageCount> languages{{
    {"Main_EN", "english", "en"},     // English
    {"Main_PT", "português", "pt"},   // Portuguese
    {"Main_RU", "русский", "ru"},     // Russian
    {"Main_RO", "Română", "ro"},      // Romanian
    {"Main_RM", "Deutsche", "rm"},    // German
    {"Main_IT", "italiano", "it"},    // Italian
    {"Main_JP", "日本語", "jb"},      // Japanese
    {"Main_FR", "français", "fr"},    // French
    {"Main_CH", "中文", "ch"},        // Chinese
    {"Main_AR", "العربية", "ar"},     // Arabic
    {"Main_IN", "Indonesian", "in"},  // Indonesian
    {"Main_SP", "Español", "sp"},     // Spanish
    {"Main_HI", "हिंदी", "hi"},        // Hindi
    {"Main_NE", "Nederlands", "ne"},  // Dutch
    {"Main_KO", "한국어", "ko"},      // Korean
    {"Main_CZ", "čeština", "cz"},     // Czech
    {"Main_PO", "Polskie", "po"},     // Polish
    {"Main_SV", "svenska", "sv"},     // Swedish
    {"Main_DA", "dansk", "da"},       // Danish
    {"Main_HE", "עִברִית", "he"},       // Hebrew
    {"Main_TR", "Türk", "tr"},        // Turkish
    {"Main_VI", "Tiếng Việt", "vi"},  // Vietnamese
    {"Main_EA", "eesti", "ea"},       // Estonian
    {"Main_FP", "Pilipino", "fp"},    // Filipino
    {"Main_GK", "Ελληνικά", "gk"},    // Greek
    {"Main_KH", "Kurdî", "kh"},       // Kurdish
    {"Main_LA", "Latvijas", "la"},    // Latvian
    {"Main_MY", "Malay", "my"},       // Malay
    {"Main_PN", "فارسی", "pn"},       // Persian
    {"Main_SA", "Српски", "sa"},      // Serbian
    {"Main_SK", "slovenský", "sk"},   // Slovak
    {"Main_TI", "ไทย", "ti"},         // Thai
    {"Main_UN", "український", "un"}, // Ukrainian
}};

/// The language of an index `strloc`, which counts from 1.
constexpr const Language& language(int strloc)
{
    return languages.at(strloc - 1);
}

} // namespace pindle
