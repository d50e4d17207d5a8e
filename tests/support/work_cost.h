#pragma once
// What a piece of work costs: its wall time, the CPU time of this process
// (every thread, the sound's too) and, when given one, of another process
// (the X server, which draws what the window sends it). No Qt here.
#include <sys/types.h>
#include <chrono>

namespace testsupport {

// This process's CPU time so far, in seconds.
double ownCpuSeconds();
// The CPU time so far of the process `pid` (user and system, from /proc),
// in seconds; 0 when there is no such process.
double processCpuSeconds(pid_t pid);

struct WorkCost {
    std::chrono::steady_clock::time_point start, end;
    double cpuSeconds = 0;
    double serverCpuSeconds = 0;  // 0 without a server

    double wallSeconds() const { return std::chrono::duration<double>(end - start).count(); }
};

// Runs `work` once and says what it cost; `server` -1: no server.
template <typename Work>
WorkCost costOf(Work&& work, pid_t server = -1) {
    WorkCost cost;
    const double cpu = ownCpuSeconds();
    const double serverCpu = server > 0 ? processCpuSeconds(server) : 0;
    cost.start = std::chrono::steady_clock::now();
    work();
    cost.end = std::chrono::steady_clock::now();
    cost.cpuSeconds = ownCpuSeconds() - cpu;
    if (server > 0) cost.serverCpuSeconds = processCpuSeconds(server) - serverCpu;
    return cost;
}

}  // namespace testsupport
