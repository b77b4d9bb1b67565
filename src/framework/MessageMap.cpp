#include "MessageMap.h"

// A range entry that answers false lets later entries try the same id, while a plain command entry
// always ends the search.
bool MessageMap::DispatchCommand(int id) const {
    for (const Entry& entry : entries_) {
        if (entry.event != Event::Command || id < entry.first || id > entry.last) {
            continue;
        }
        if (const auto* range = std::get_if<RangeAction>(&entry.handler)) {
            if ((*range)(id)) {
                return true;
            }
        } else {
            std::get<Action>(entry.handler)();
            return true;
        }
    }
    return false;
}

const MessageMap::Entry* MessageMap::FindEntry(Event event, int id) const {
    for (const Entry& entry : entries_) {
        // Matches on event and id only, so Find yields none when the handler is of another type
        // than the one asked for.
        if (entry.event == event && id >= entry.first && id <= entry.last) {
            return &entry;
        }
    }
    return nullptr;
}
