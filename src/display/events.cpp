/*
 * Keeps handlers as shared entries, so that a list gathered by of() for one event outlives changes
 * to the set.
 */
#include "display/events.h"

namespace pindle {

void Handlers::attach(On event, std::string key, Handler handler)
{
    auto fresh = std::make_shared<Entry>(Entry{event, std::move(key), std::move(handler)});
    for (auto& entry : entries_) {
        if (entry->event == event && entry->key == fresh->key) {
            // Swaps the pointer and leaves the old entry untouched, so a list gathered earlier
            // still calls the old handler.
            entry = std::move(fresh);
            return;
        }
    }
    entries_.push_back(std::move(fresh));
}

void Handlers::detach(On event, std::string_view key)
{
    // The mark reaches lists already gathered: Pointer::send checks it before each call.
    for (const auto& entry : entries_)
        entry->detached = entry->event == event && entry->key == key;
    std::erase_if(entries_, [](const auto& entry) { return entry->detached; });
}

std::vector<std::shared_ptr<const Handlers::Entry>> Handlers::of(On event) const
{
    std::vector<std::shared_ptr<const Entry>> found;
    for (const auto& entry : entries_) {
        if (entry->event == event)
            found.push_back(entry);
    }
    return found;
}

} // namespace pindle
