/*
 * Splits a language's text into lines once and scans them from the top at each lookup.
 */
#include "shell/language_table.h"

#include <QFile>

namespace pindle {
namespace {

QByteArray bytesOf(const Language& language)
{
    QFile file(QString(":/lang/%1.txt").arg(language.table));
    // A file that won't open gives a table in which no key is found.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Decoding drops the byte-order mark.
LanguageTable::LanguageTable(const QByteArray& bytes) : lines_(QString::fromUtf8(bytes).split('\n')) {}

LanguageTable::LanguageTable(const Language& language) : LanguageTable(bytesOf(language)) {}

QString LanguageTable::text(const QString& key) const
{
    // With the equals sign, IDS_TR_YES can't match a longer key that begins the same.
    const QString start = key + '=';
    for (const QString& line : lines_) {
        const QString head = line.section('|', 0, 0);
        if (head.lastIndexOf(start) == 0)
            return head.mid(start.size());
    }
    return {};
}

} // namespace pindle
