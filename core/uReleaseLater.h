#pragma once

#include <cstddef>
#include <thread>

#include "core/uSuperObject.h"

// Rows a page lets go of, freed on a thread of their own. A list page that
// takes a new read drops the rows it showed; the last handle of 100,000 rows
// frees every member of every row, about 150 ms on the main thread. The
// handle handed here is let go of on the releasing thread when it holds many
// elements; a small one (fewer than kReleaseLaterFrom) is let go of at once.
// A handle shared with another holder only loses this one's count there, as
// anywhere: the object model counts its references atomically.
void ReleaseLater(ISuperObject&& zValue);

// From this many elements (rows of an array, members of an object) on, a
// handle is let go of on the releasing thread.
constexpr size_t kReleaseLaterFrom = 1000;

// Waits until every handle handed so far has been let go of (tests, exit).
void WaitReleased();

// The thread that let go of the last handle handed on (tests).
std::thread::id LastReleaseThread();
