# The tests of the code that runs on more than one thread, alone, for the ThreadSanitizer run
# (the tsan preset): the worker, the storage folder written from it, and the sprite bank's
# families painted beside the game. The same test files run in the unit tests of every build.
find_package(GTest REQUIRED)
add_executable(thread_tests
  ${CMAKE_SOURCE_DIR}/src/runtime/worker.cpp
  ${CMAKE_SOURCE_DIR}/src/runtime/storage.cpp
  ${CMAKE_SOURCE_DIR}/src/runtime/sprites.cpp
  ${CMAKE_SOURCE_DIR}/src/runtime/log.cpp
  ${CMAKE_SOURCE_DIR}/tests/runtime/test_worker.cpp
  ${CMAKE_SOURCE_DIR}/tests/runtime/test_worker_storage.cpp
  ${CMAKE_SOURCE_DIR}/tests/runtime/test_sprite_bank_threads.cpp)
target_include_directories(thread_tests PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(thread_tests PRIVATE GTest::gtest_main)
set(REINOS_THREAD_TESTS_TMP ${CMAKE_BINARY_DIR}/tmp/thread_tests)
file(MAKE_DIRECTORY ${REINOS_THREAD_TESTS_TMP})
# Repeated, so an unlucky interleaving gets several chances to show.
add_test(NAME thread_tests COMMAND thread_tests --gtest_repeat=3 --gtest_shuffle)
set_tests_properties(thread_tests PROPERTIES
  LABELS threads
  ENVIRONMENT "TEST_TMPDIR=${REINOS_THREAD_TESTS_TMP}/")
