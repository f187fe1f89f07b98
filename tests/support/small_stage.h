// A stage for a few lines of artwork written in the test itself.
#pragma once

#include "artwork/artwork.h"
#include "driver/hands.h"

#include <QTemporaryDir>

namespace pindle {

/// The artwork can use the game's common pieces, as "common/locks.svg#digit-dial".
class SmallStage {
public:
    SmallStage();

    /// Writes a file of artwork; `content` goes inside its <svg>, from line 1.
    void write(const QString& path, const QString& content);
    /// Writes the content, and puts its element with the id "top" on the stage under the name "top".
    Clip& show(const QString& content);
    /// Like `show`, but the clip is not yet on the stage and none of its scripts has run.
    std::shared_ptr<Clip> make(const QString& content);

    QTemporaryDir folder;
    Artwork artwork{folder.path()};
    Library library;
    Stage stage;
    Hands hands{stage};
};

} // namespace pindle
