// Where tests find the project's files and programs.
#pragma once

#include <QString>

namespace pindle {

/// A path relative to the project's root.
QString sourcePath(const QString& path);
/// The script that wins a level.
std::string walkthrough(int level);
/// "pindle" or "pindle-driver", of the same build as the tests.
QString programPath(const QString& name);

} // namespace pindle
