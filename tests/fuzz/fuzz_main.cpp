// One libFuzzer program per target: WIZZLE_FUZZ_ENTRY names the entry it drives.
#include "fuzz_targets.h"
#include "platform/base/log.h"

// Millions of inputs, each logging why it was refused, would drown the fuzzer's own lines.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wz::Log::set_stderr(false);
    wz::fuzz::prepare_engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WIZZLE_FUZZ_ENTRY({data, size});
    return 0;
}
