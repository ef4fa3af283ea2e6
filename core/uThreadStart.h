#pragma once

#include <functional>

// The start of every thread that runs the engine's code: a statement, the
// rows of a synchronisation, a download's bytes and digest, a server's
// request. A new thread starts with the vector registers of the thread that
// made it and may start with their upper halves marked in use; the engine's
// code (SSE, 128 bits) then pays for every instruction that meets them (the
// stock balance's statement took 1.8 times its time on such a thread).
// Called first on the thread, it marks them unused. zKind names the thread
// (for the test hook only).
void BeginEngineThread(const char* zKind);

// Marks this thread's upper halves unused (where the processor has AVX), as
// BeginEngineThread does. Every use of the connection starts with it:
// a thread already running may have met code that used the full registers
// and left them in use (the main thread does after its first read of the
// local settings), and every statement after would pay for it.
void ClearUpperVectorHalves();

// Test hook: called on each such thread right after the start's work, with
// its kind; an empty function removes it.
void SetEngineThreadProbe(std::function<void(const char*)> zProbe);
