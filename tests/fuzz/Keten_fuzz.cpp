// The libFuzzer entry of one reader chain, named at compile time.
#include <cstddef>
#include <cstdint>

int Fuzz_Keten(const char* keten, const std::uint8_t* data, std::size_t grootte);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte)
{
    return Fuzz_Keten(TALLO_KETEN, data, grootte);
}
