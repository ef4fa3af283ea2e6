#pragma once
// The network check: whether the server host answers, how fast, and the
// record of the result in the logon context (which tells the main window).
//
// A host answers when a TCP connect to its port (the server's by default) is
// accepted. An echo of the machine alone or a refused connect proves no
// server: a host whose server is stopped is offline for this client, and the
// network panel and the synchroniser must say so.

#include <functional>
#include <string>

// What a test records in the logon context.
struct TNetState {
  bool CurrentNet = false;       // the last test reached the host
  double CurrentNetSpeed = 0;    // rating of up to 100
  std::string CurrentNetMess;    // the quality words
};

// The logon context's side: store records a result (and tells the main
// window); isIntranetClient answers whether this client is an intranet site.
// Without a store hook there is no logon context and nothing is recorded.
// Both are called on the thread that ran the test (often a task thread); the
// store hook hands the news to the main window itself.
void SetNetReportHooks(std::function<void(const TNetState&)> store, std::function<bool()> isIntranetClient);

// The quality words of a measured time in milliseconds (-2 intranet site,
// -1 no answer).
std::string NetQualityMess(double ms);
// The rating of a measured time: 0 for a negative time, else
// (1 - max(ms - 50, 0) / 300) * 100.
double NetRating(double ms);

// Records a test result in the logon context.
void ReportNet(bool reached, double ms);

// For tests: onTry is called before each TCP connect that PingHost tries,
// with the try's number (from 1); an empty function: none.
void SetNetTryHook(std::function<void(int zTry)> onTry);

// Tests whether host ("name" or "name:port"; the port defaults to the
// server's) answers within timeoutMs, up to three tries; reports the result
// with the time 0 unless skipReport. An unresolvable host gives false and
// reports nothing.
bool PingHost(const std::string& host, int timeoutMs, bool skipReport);

// Times PingHost of the server host (5000 ms, not reported), records the
// result with the measured time and answers it.
bool CheckNet(double& ms);

// A network check on a thread of its own, run once.
class TTimeCheckNet {
 public:
  static void Execute();
  // Checks started and not yet finished.
  static int RunningCount();
};
// Starts one TTimeCheckNet.
void StartCheckNet();
