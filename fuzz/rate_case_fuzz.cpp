// The case reader of `tkz rate` on arbitrary bytes. Only its own error may come out: every
// problem, a TOML syntax error included, is a TomlInputError naming the key or the line.
#include <cstddef>
#include <cstdint>

#include "cli/rate_case.h"
#include "cli/toml_input.h"
#include "formats/format_error.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        tkz::cli::readRateCase(tkz::fuzz::scratchFile(tkz::fuzz::asBytes(data, size)));
    } catch (const tkz::cli::TomlInputError&) {
    } catch (const tkz::FileError&) {
    }
    return 0;
}
