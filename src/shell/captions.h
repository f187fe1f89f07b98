// Looks texts up in the current language.
#pragma once

#include "display/clip.h"
#include "shell/language_table.h"

#include <vector>

namespace pindle {

class Captions {
public:
    /// Follows the language index `strloc`, which must outlive it.
    Captions(Clip& timeline, const int& strloc);

    /// The fixed lookups, which are what changes at once with the language: the exit dialog and, on the title screen,
    /// the play button and the title.
    void getLanguage();
    /// A label's lookup. It makes the fixed ones too.
    QString lookUp(const QString& key);

private:
    QString text(const QString& key) const { return tables_.at(strloc_ - 1).text(key); }
    void locText(std::string_view field, const QString& key) { timeline_.child(field).setText(text(key)); }

    Clip& timeline_;
    const int& strloc_;
    std::vector<LanguageTable> tables_;
};

} // namespace pindle
