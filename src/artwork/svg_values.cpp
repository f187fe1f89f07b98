/*
 * Parses attribute values into numbers, transforms, frame sets and animation keys. readNumbers
 * does the work for rectangles, transforms and path data, while frames and keys are split into
 * words and looked up in the symbol. One bad part makes the whole value fail, and the caller
 * decides what to report. For frames and keys, the symbol must already have its labels and frame
 * count.
 */
#include "artwork/svg_values.h"

#include <QHash>
#include <QStringList>
#include <QtMath>

#include <charconv>
#include <cmath>

namespace pindle {
namespace {

// Commas and runs of white space count as one space, so "1, 4-9" gives "1" and "4-9".
QStringList words(const QString& text)
{
    return QString(text).replace(',', ' ').simplified().split(' ', Qt::SkipEmptyParts);
}

/// A number or a label; 0 if the symbol has no such frame.
int frameCalled(const QString& word, const Symbol& symbol)
{
    // A label wins over a number. A word that is neither becomes 0, which the range test below
    // turns away like any other bad frame.
    const auto labelled = symbol.labels.find(word.toStdString());
    const int frame = labelled == symbol.labels.end() ? word.toInt() : labelled->second;
    return frame >= 1 && frame <= symbol.frameCount ? frame : 0;
}

// Puts the operation in front of those already there, so the last one written acts on a point
// first: "translate(10) scale(2)" takes x = 3 to 16. A wrong count of numbers gives false. A
// single number for scale serves both axes, as n.back() is then n[0].
bool applyOperation(QTransform& transform, const QString& name, const std::vector<qreal>& n)
{
    const size_t count = n.size();
    if (name == u"translate" && (count == 1 || count == 2))
        transform.translate(n[0], count == 2 ? n[1] : 0);
    else if (name == u"scale" && (count == 1 || count == 2))
        transform.scale(n[0], n.back());
    else if (name == u"rotate" && count == 1)
        transform.rotate(n[0]);
    else if (name == u"rotate" && count == 3)
        transform.translate(n[1], n[2]).rotate(n[0]).translate(-n[1], -n[2]);
    else if (name == u"skewX" && count == 1)
        transform.shear(std::tan(qDegreesToRadians(n[0])), 0);
    else if (name == u"skewY" && count == 1)
        transform.shear(0, std::tan(qDegreesToRadians(n[0])));
    else if (name == u"matrix" && count == 6)
        transform = QTransform(n[0], n[1], n[2], n[3], n[4], n[5]) * transform;
    else
        return false;
    return true;
}

bool applySetting(Key& key, const QString& name, const QString& value)
{
    static const QHash<QString, QEasingCurve::Type> eases{{"smooth", QEasingCurve::InOutSine},
                                                          {"linear", QEasingCurve::Linear},
                                                          {"jump", QEasingCurve::Linear},
                                                          {"in", QEasingCurve::InQuad},
                                                          {"out", QEasingCurve::OutQuad}};
    // "scale" stands here twice, so one setting writes both axes.
    static const QMultiHash<QString, qreal Key::*> values{
        {"x", &Key::x},         {"y", &Key::y},        {"scale", &Key::scaleX},    {"scale", &Key::scaleY},
        {"sx", &Key::scaleX},   {"sy", &Key::scaleY},  {"rotate", &Key::rotation}, {"skewx", &Key::skewX},
        {"skewy", &Key::skewY}, {"alpha", &Key::alpha}};

    // "jump" is stored as a linear ease plus a flag of its own.
    if (name == u"ease") {
        key.ease = eases.value(value);
        key.jumps = value == u"jump";
        return eases.contains(value);
    }
    // Stays false if the name is unknown, as the loop then never runs; unknown names and bad
    // numbers fail alike.
    bool isNumber = false;
    for (const auto member : values.values(name))
        key.*member = value.toDouble(&isNumber);
    return isNumber;
}

} // namespace

std::optional<std::vector<qreal>> readNumbers(QStringView text)
{
    const QByteArray bytes = text.toLatin1();
    std::vector<qreal> numbers;
    for (const char* at = bytes.begin(); at != bytes.end();) {
        // from_chars takes no leading plus, so a plus is skipped like a separator. A minus needs
        // no space before it: "10-5" gives 10 and -5, since reading stops where a number ends.
        // Empty text gives an empty list and not a failure.
        if (*at == ',' || *at == '+' || QChar::isSpace(uchar(*at))) {
            ++at;
            continue;
        }
        const auto [end, error] = std::from_chars(at, bytes.end(), numbers.emplace_back());
        // from_chars also understands "inf" and "nan", which are refused here.
        if (error != std::errc() || !std::isfinite(numbers.back()))
            return std::nullopt;
        at = end;
    }
    return numbers;
}

std::optional<QRectF> readRect(QStringView text)
{
    const auto n = readNumbers(text).value_or(std::vector<qreal>());
    return n.size() == 4 ? std::optional(QRectF(n[0], n[1], n[2], n[3])) : std::nullopt;
}

std::optional<QTransform> readTransform(const QString& text)
{
    QTransform transform;
    // Each operation ends with a bracket, so what follows the last one must be blank. Empty text
    // leaves no operations and gives the identity.
    QStringList operations = text.split(')');
    if (!operations.takeLast().trimmed().isEmpty())
        return std::nullopt;
    for (const QString& operation : operations) {
        const auto numbers = readNumbers(operation.section('(', 1));
        if (!numbers || !applyOperation(transform, operation.section('(', 0, 0).remove(',').trimmed(), *numbers))
            return std::nullopt;
    }
    return transform;
}

std::optional<std::vector<bool>> readFrames(const QString& text, const Symbol& symbol)
{
    std::vector<bool> frames(size_t(symbol.frameCount));
    for (const QString& range : words(text)) {
        const int first = frameCalled(range.section('-', 0, 0), symbol);
        // A word without a dash is its own first and last frame, and a dash at the end runs on to
        // the last frame.
        const int last = range.endsWith('-') ? symbol.frameCount : frameCalled(range.section('-', -1), symbol);
        if (first == 0 || last < first)
            return std::nullopt;
        // Frames count from 1 and the flags from 0, so "4-9" sets the flags 3 to 8.
        std::fill(frames.begin() + first - 1, frames.begin() + last, true);
    }
    return frames;
}

std::optional<std::vector<Key>> readKeys(const QString& text, const Symbol& symbol)
{
    std::vector<Key> keys;
    for (const QString& entry : text.split(';')) {
        if (entry.trimmed().isEmpty())
            continue;
        // A key starts as a copy of the one before, so after "1: x=0 y=5; 8: x=40" the second key
        // still has y = 5. Ease and jump are not carried over.
        Key key = keys.empty() ? Key() : keys.back();
        key.ease = Key().ease;
        key.jumps = false;
        key.frame = frameCalled(entry.section(':', 0, 0).trimmed(), symbol);
        // Frames must rise from key to key. An unknown frame is 0 and fails here too, even in the
        // first key.
        if (key.frame <= (keys.empty() ? 0 : keys.back().frame))
            return std::nullopt;
        for (const QString& setting : words(entry.section(':', 1))) {
            if (!applySetting(key, setting.section('=', 0, 0), setting.section('=', 1)))
                return std::nullopt;
        }
        keys.push_back(key);
    }
    return keys;
}

bool isPathData(QStringView text)
{
    // The two lists go together by position: h takes 1 number, c takes 6 and a takes 7.
    constexpr QStringView commands = u"zhvmltsqca";
    constexpr size_t arguments[] = {0, 1, 1, 2, 2, 2, 4, 4, 6, 7};

    text = text.trimmed();
    if (!text.startsWith('m', Qt::CaseInsensitive))
        return false;
    // Each round takes one command and the text up to the next command letter. In "M0 0L5 5 6 6z",
    // M has 2 numbers, L has 4, which is two pairs, and z must have none. The e of an exponent is
    // no command letter, so it does not split a number.
    for (qsizetype start = 0, end = 1; start < text.size(); start = end++) {
        while (end < text.size() && !commands.contains(text[end].toLower()))
            ++end;
        const size_t wanted = arguments[commands.indexOf(text[start].toLower())];
        const auto numbers = readNumbers(text.mid(start + 1, end - start - 1));
        if (!numbers || (wanted == 0 ? !numbers->empty() : numbers->empty() || numbers->size() % wanted != 0))
            return false;
    }
    return true;
}

} // namespace pindle
