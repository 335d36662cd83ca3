// The object the tests' precompiled headers are made with (tests/CMakeLists.txt: test_headers).
