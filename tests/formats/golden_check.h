#pragma once
// Byte-exact golden files under tests/data/golden. A mismatch writes NAME.out beside the
// golden; tools/accept-golden.sh copies such files over their goldens once they are checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "temp_dir.h"

namespace tkz::test {

inline std::filesystem::path goldenPath(const std::string& name) {
    return std::filesystem::path(TKZ_TEST_DATA) / "golden" / name;
}

inline void expectGolden(const std::string& name, const std::string& bytes) {
    const auto golden = goldenPath(name);
    auto out = golden;
    out += ".out";
    std::error_code ec;
    if (std::filesystem::exists(golden) && readBytes(golden) == bytes) {
        std::filesystem::remove(out, ec);
        return;
    }
    writeBytes(out, bytes);
    ADD_FAILURE() << "golden " << golden << " differs (or is missing); this run's bytes are in "
                  << out << " (tools/accept-golden.sh accepts them)";
}

}  // namespace tkz::test
