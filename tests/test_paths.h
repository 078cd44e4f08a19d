#pragma once
// Where the tests find the checkout, its test data and the built programs. Every test program
// includes this first (the build adds it to each one's command line); the paths themselves are
// compiled into test_paths.cpp alone, so that no other test object depends on where the
// checkout lies and a compiler cache reuses them in any clone.
namespace tkz::test {

const char* sourceDir();
const char* testDataDir();
const char* binDir();

}  // namespace tkz::test

#define TKZ_SOURCE_DIR (::tkz::test::sourceDir())
#define TKZ_TEST_DATA (::tkz::test::testDataDir())
#define TKZ_BIN_DIR (::tkz::test::binDir())
