// Linked into every libFuzzer program: millions of inputs must not fill a log file in the
// working folder, so the log goes to a folder that does not exist.
#include "utils/log.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    Vreo::LogFilePrefix = L"/nonexistent-mirova-fuzz-log/";
    return 0;
}
