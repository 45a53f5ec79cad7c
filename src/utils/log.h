#pragma once

#include <string>

namespace Vreo {

// File name prefix of the daily log files: "Log" until start-up sets it to the
// logs folder followed by the application name. Written once, before any worker
// thread exists.
extern std::wstring LogFilePrefix;

// Appends one line to today's log file, <prefix>YYYYMMDD.log: the version stamp,
// the time and the printf-style message (cut at 1024 characters). The message is
// written as it stands, never used as a format again. Never reports a failure.
int Log(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

} // namespace Vreo
