/*
 * Keeps loaders in a process-wide map by id. Registering an id again replaces its loader, and each
 * lookup calls the loader anew.
 */
#include "IconResources.h"

#include <map>

namespace {
std::map<int, std::function<QIcon()>>& Registry() {
    static std::map<int, std::function<QIcon()>> registry;
    return registry;
}
} // namespace

void RegisterIconResource(int id, std::function<QIcon()> load) {
    Registry()[id] = std::move(load);
}

QIcon LoadIconResource(int id) {
    const auto found = Registry().find(id);
    return found != Registry().end() && found->second ? found->second() : QIcon();
}
