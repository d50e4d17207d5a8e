/*
 * Reads running totals of CPU time, this process's from its clock and another's from /proc, so a
 * cost is the difference of two readings.
 */
#include "work_cost.h"

#include <time.h>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

double ownCpuSeconds() {
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double processCpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    // The name in parentheses may hold spaces: the fields count from after it.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(line.substr(close + 2));
    std::string skip;
    // The rest starts at field 3, so eleven are skipped and utime, field 14, comes next.
    for (int field = 3; field < 14; ++field) fields >> skip;  // state .. cmajflt
    double utime = 0, stime = 0;
    fields >> utime >> stime;
    // Both counts are in clock ticks: 150 at 100 ticks a second are 1.5 s.
    return (utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

}  // namespace testsupport
