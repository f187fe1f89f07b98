// One language's texts: UTF-8 lines of the form KEY=text, where a "|" ends the text.
#pragma once

#include "shell/languages.h"

#include <QStringList>

namespace pindle {

class LanguageTable {
public:
    explicit LanguageTable(const QByteArray& bytes);
    /// The table that is compiled in for that language.
    explicit LanguageTable(const Language& language);

    /// The text of the first line with that key, spaces and all; empty if there is none.
    QString text(const QString& key) const;

private:
    QStringList lines_;
};

} // namespace pindle
