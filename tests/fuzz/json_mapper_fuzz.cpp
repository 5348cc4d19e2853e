// libFuzzer target for the JSON mapper and writer: every input must map or fail with a documented
// error, and whatever maps must be written back as valid JSON.
#include "tests/utilities/json/MapperFuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!MapperTest::CheckMapperOn(std::string_view(reinterpret_cast<const char*>(data), size)).empty()) {
        __builtin_trap();
    }
    return 0;
}
