// The first screen: it loads the artwork a little on each frame, and shows how far it has got.
#pragma once

#include "display/clip.h"

namespace pindle {

/// Its counter gains at most one per cent a frame. A second after it is full, the main timeline plays on.
class PreloaderClass : public Clip {
public:
    /// Loads some more and gives the share loaded, from 0 to 1.
    using Row = std::function<double()>;

    explicit PreloaderClass(Row loadSome) : loadSome_(std::move(loadSome)) {}

private:
    void created() override;
    void loadStep();
    void loadCompleteFun();

    Row loadSome_;
    int loadedval_ = 0;
};

} // namespace pindle
