// The library binds the artwork's class names to behaviour.
#pragma once

#include "display/clip.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace pindle {

class Library {
public:
    using Factory = std::function<std::shared_ptr<Clip>()>;

    void bind(const std::string& className, Factory factory) { factories_[className] = std::move(factory); }

    /// Binds a class that is one of a kind.
    template <class Kind> void bind(const std::string& className)
    {
        bind(className, [] { return std::make_shared<Kind>(); });
    }

    /// Binds one instance of a kind, described by a row of that kind's table.
    template <class Kind> void bind(const std::string& className, typename Kind::Row row)
    {
        bind(className, [row = std::move(row)] { return std::make_shared<Kind>(row); });
    }

    bool knows(const std::string& className) const { return factories_.contains(className); }

    /// A clip with no artwork yet, or null for an unknown class.
    std::shared_ptr<Clip> instantiate(const std::string& className) const
    {
        const auto found = factories_.find(className);
        return found == factories_.end() ? nullptr : found->second();
    }

private:
    std::map<std::string, Factory> factories_;
};

} // namespace pindle
