// Pointer events and the keyed handlers that a clip keeps for them.
#pragma once

#include <QPointF>

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pindle {

class Clip;

enum class On { press, release, click, move, over, out };

struct PointerEvent {
    Clip& clip;       ///< The clip that the handler was attached to.
    Clip& target;     ///< The deepest clip under the pointer.
    QPointF position; ///< On the stage.
};

/// A callable that takes the event, or nothing if it has no use for it.
class Handler {
public:
    template <std::invocable<const PointerEvent&> Function> Handler(Function function) : call_(std::move(function)) {}
    template <std::invocable<> Function>
    Handler(Function function) : call_([function = std::move(function)](const PointerEvent&) { function(); })
    {
    }

    void operator()(const PointerEvent& event) const { call_(event); }

private:
    std::function<void(const PointerEvent&)> call_;
};

class Handlers {
public:
    struct Entry {
        On event;
        std::string key;
        Handler handler;
        bool detached = false;
    };

    /// Replaces the handler under that key, in its place; a new key goes last.
    void attach(On event, std::string key, Handler handler);
    void detach(On event, std::string_view key);
    /// The handlers as they stand now. They stay valid whatever is attached or detached afterwards.
    std::vector<std::shared_ptr<const Entry>> of(On event) const;

private:
    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace pindle
