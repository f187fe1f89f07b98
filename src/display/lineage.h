// A hold on a clip and its ancestors, for work that runs later.
#pragma once

#include <memory>
#include <vector>

namespace pindle {

class Clip;

/// Whatever a callback may reach upwards from its clip stays alive as long as the callback holds one of these.
class Lineage {
public:
    Lineage() = default;
    explicit Lineage(Clip& clip);

    /// Null for an empty lineage.
    Clip* clip() const { return clips_.empty() ? nullptr : clips_.front().get(); }
    /// Whether the clip or an ancestor has been retired.
    bool isRetired() const;

    /// From the clip up to the root.
    auto begin() const { return clips_.begin(); }
    auto end() const { return clips_.end(); }

private:
    std::vector<std::shared_ptr<Clip>> clips_;
};

} // namespace pindle
