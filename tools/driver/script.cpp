/*
 * Carries out a script on a Playtest, line by line. run() passes each line to runLine(), which
 * notes it in the history and splits it into words for runCommand() to match by name and number of
 * arguments. A wander sends the lines it makes up back through runLine(), so the history grows
 * into a script that repeats it. The first PlayError ends the run, with the line's number and text
 * put before the reason.
 */
#include "driver/script.h"

#include "driver/wander.h"

#include <sstream>

namespace pindle {
namespace {

QStringList wordsOf(const std::string& line)
{
    // "tap 310 204 # the door" gives three words. There is no quoting, so no argument can hold a
    // space or a '#'.
    return QString::fromStdString(line).section('#', 0, 0).simplified().split(' ', Qt::SkipEmptyParts);
}

double number(const QString& word)
{
    bool isNumber = false;
    const double value = word.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        throw PlayError("not a number: " + word.toStdString());
    return value;
}

int count(const QString& word)
{
    bool isNumber = false;
    const int value = word.toInt(&isNumber);
    // "2.5", "-1" and numbers too large for an int are all refused.
    if (!isNumber || value < 0)
        throw PlayError("not a count: " + word.toStdString());
    return value;
}

void require(const std::string& found, const QString& wanted)
{
    if (found != wanted.toStdString())
        throw PlayError("found " + (found.empty() ? "nothing" : found));
}

} // namespace

void Script::run(std::istream& lines)
{
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        try {
            runLine(line);
        } catch (const PlayError& error) {
            // Put together again from its words, so the message shows the command without its
            // comment or extra spaces.
            const std::string command = wordsOf(line).join(' ').toStdString();
            throw PlayError("line " + std::to_string(lineNumber) + ": " + command + ": " + error.what());
        }
    }
}

void Script::runLine(const std::string& line)
{
    // Noted before it runs, so that a line that fails is in the history too.
    history_.push_back(line);
    if (const QStringList words = wordsOf(line); !words.isEmpty())
        runCommand(words.front(), words.mid(1));
}

void Script::run(const std::string& lines)
{
    std::istringstream stream(lines);
    run(stream);
}

void Script::runCommand(const QString& command, const QStringList& arguments)
{
    // A known command with the wrong number of arguments matches nothing and ends as "no such
    // command".
    const auto is = [&](QStringView name, int argumentCount) {
        return command == name && arguments.size() == argumentCount;
    };
    if (is(u"level", 1)) {
        playtest_.level(count(arguments[0]));
    } else if (is(u"tap", 1) || is(u"tap", 2)) {
        hands_.tap(pointIn(arguments));
    } else if (is(u"repeat", 3) || is(u"repeat", 4)) {
        // "repeat 3 tap 310 204" has four arguments: the count, the command and its own two. The
        // repeats go straight to runCommand(), so the history keeps the one line and not its
        // copies. A count of 0 does nothing, not even check the command.
        for (int left = count(arguments[0]); left > 0; --left)
            runCommand(arguments[1], arguments.mid(2));
    } else if (is(u"move", 1) || is(u"move", 2)) {
        hands_.move(pointIn(arguments));
    } else if (is(u"press", 0)) {
        hands_.press();
    } else if (is(u"release", 0)) {
        hands_.release();
    } else if (is(u"key", 1) && arguments[0] == u"back") {
        playtest_.pressBackKey();
    } else if (is(u"wait", 1)) {
        hands_.wait(std::chrono::milliseconds(count(arguments[0])));
    } else if (is(u"shot", 1) || is(u"shot", 3)) {
        const QSize size = arguments.size() == 1 ? stageSize : QSize(count(arguments[1]), count(arguments[2]));
        // A width or height of 0 is refused before anything is painted.
        if (size.isEmpty() || !hands_.shot(size).save(arguments[0], "PNG"))
            throw PlayError("cannot write the file");
    } else if (is(u"wander", 1)) {
        runWander(unsigned(count(arguments[0])));
    } else if (is(u"targets", 0)) {
        printTargets();
    } else if (is(u"preload", 0)) {
        playtest_.preload();
    } else if (is(u"memory", 0)) {
        out_ << "resident " << memoryInKb("VmRSS") << " kB, at most " << memoryInKb("VmHWM") << " kB\n";
    } else if (command == u"expect" && arguments.size() >= 2) {
        expect(arguments);
    } else {
        throw PlayError("no such command");
    }
}

void Script::expect(const QStringList& arguments)
{
    const QString& what = arguments[0];
    const std::string subject = arguments[1].toStdString();
    if (what == u"shown" || what == u"hidden") {
        // The state found is compared with the word asked for, so "expect shown" on a hidden clip
        // reports "found hidden".
        require(hands_.isShowing(subject) ? "shown" : "hidden", what);
    } else if (what == u"frame" && arguments.size() == 3) {
        const Clip& clip = hands_.clip(subject);
        // A first character that is a digit asks for the frame's number, anything else for its
        // label: "expect frame door 5" or "expect frame door open".
        require(arguments[2].front().isDigit() ? std::to_string(clip.currentFrame()) : clip.currentLabel(),
                arguments[2]);
    } else if (what == u"screen") {
        require(playtest_.screen(), arguments[1]);
    } else if (what == u"interstitials") {
        require(std::to_string(playtest_.adverts.interstitialRequests), arguments[1]);
    } else {
        throw PlayError("no such expectation");
    }
}

/// On a failure, prints the script so far with the wandering spelt out.
void Script::runWander(unsigned seed)
{
    // Takes out the "wander" line itself, since the lines it makes up stand in its place; with
    // both, the printed script would play the room twice.
    history_.pop_back();
    try {
        wander(playtest_, seed, [this](const std::string& line) { runLine(line); });
    } catch (const PlayError&) {
        for (const std::string& line : history_)
            out_ << line << '\n';
        // Thrown on after printing, so that run() can still add the number of the line that began
        // the wander.
        throw;
    }
}

void Script::printTargets()
{
    for (const Hands::Target& target : hands_.targets()) {
        // Cut to the stage, so a clip that sticks out is listed with the part in view only.
        const QRect bounds = (target.clip->boundsOnStage() & QRectF({}, stageSize)).toRect();
        out_ << target.clip->path() << ' ' << bounds.x() << ' ' << bounds.y() << ' ' << bounds.width() << ' '
             << bounds.height() << '\n';
    }
}

/// "X Y", or the path of a clip.
QPointF Script::pointIn(const QStringList& arguments) const
{
    // A path has to lead to a clip that can be tapped now, or this throws; two numbers are taken
    // as they are, covered or not.
    if (arguments.size() == 1)
        return hands_.tapPoint(arguments[0].toStdString());
    return {number(arguments[0]), number(arguments[1])};
}

} // namespace pindle
