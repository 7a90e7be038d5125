// Reading a model over the open one: the reader fills fresh singletons while
// the open model waits aside with its settings, name and path. Read, the new
// model replaces the open one, whose windows and data go as by a close; not
// read, the open model comes back exactly as it was.
#pragma once
#include <functional>

// True when `czytnik` read its model. An exception out of the reader counts
// as a failed read and is shown.
bool WczytajZamiastOtwartego(const std::function<bool()>& czytnik);
