// The driver's script language: one command a line, `#` for comments. docs/driver.md lists the commands.
#pragma once

#include "driver/playtest.h"

#include <QStringList>

#include <iosfwd>

namespace pindle {

class Script {
public:
    Script(Playtest& playtest, std::ostream& out) : playtest_(playtest), hands_(playtest.hands), out_(out) {}

    /// Throws PlayError with the line and the reason.
    void run(std::istream& lines);
    void run(const std::string& lines);

private:
    void runLine(const std::string& line);
    void runWander(unsigned seed);
    void runCommand(const QString& command, const QStringList& arguments);
    void expect(const QStringList& arguments);
    void printTargets();
    QPointF pointIn(const QStringList& arguments) const;

    Playtest& playtest_;
    Hands& hands_;
    std::ostream& out_;
    std::vector<std::string> history_;
};

} // namespace pindle
