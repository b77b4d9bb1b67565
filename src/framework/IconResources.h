#pragma once

#include <QIcon>
#include <functional>

// Icons by resource id, for icon controls (whose text names the id) and windows. The
// program registers its icons at start; an id nobody registered gives a null icon.
void RegisterIconResource(int id, std::function<QIcon()> load);
QIcon LoadIconResource(int id);
