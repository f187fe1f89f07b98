// The game's artwork: a folder of SVG files, read into symbols as they are asked for.
#pragma once

#include "artwork/symbol_reader.h"

#include <chrono>
#include <functional>

namespace pindle {

/// Where the assets are compiled in.
inline constexpr char builtInAssets[] = ":/assets";

/// Must outlive every symbol that it has handed out.
class Artwork : public SymbolSource {
public:
    explicit Artwork(const QString& folder = builtInAssets) : folder_(folder) {}

    std::shared_ptr<const Symbol> symbolOfClass(const std::string& className) override;
    /// The symbol at "level1/hall.svg#door", or a whole file; null if there is none.
    std::shared_ptr<const Symbol> symbol(const QString& reference);

    /// Reads ahead for about this long, so that nothing has to be read in the middle of play. Gives the share done so
    /// far, from 0 to 1. Once all is read, the files have served and are let go.
    double preload(std::chrono::milliseconds budget);

    /// Reads the files whole and lists all that is wrong in them and in what they use, each with file and line.
    QStringList check(const QStringList& paths, const std::function<bool(const std::string&)>& isKnownClass);
    QStringList paths() const { return folder_.paths(); }

private:
    SvgFolder folder_;
    SymbolReader reader_{folder_};
    std::map<std::string, std::shared_ptr<const Symbol>> classes_;
    QStringList preloadPaths_;
    qsizetype pathsPreloaded_ = 0;
    size_t drawingsPreloaded_ = 0;
};

} // namespace pindle
