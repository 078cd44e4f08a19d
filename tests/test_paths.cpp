#include "test_paths.h"

namespace tkz::test {

const char* sourceDir() { return TKZ_TEST_PATH_SOURCE; }
const char* testDataDir() { return TKZ_TEST_PATH_SOURCE "/tests/data"; }
const char* binDir() { return TKZ_TEST_PATH_BIN; }

}  // namespace tkz::test
