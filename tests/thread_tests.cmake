# The tests of the code that runs on more than one thread, alone, for the ThreadSanitizer run
# (the tsan preset): the worker, the storage folder written from it, the sprite bank's families
# painted beside the game, and the sounds made on the audio's own thread. The same test files
# run in the unit tests of every build.
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2_AUDIO REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
add_executable(thread_tests
  ${CMAKE_SOURCE_DIR}/src/runtime/worker.cpp
  ${CMAKE_SOURCE_DIR}/src/runtime/storage.cpp
  ${CMAKE_SOURCE_DIR}/src/runtime/sprites.cpp
  ${CMAKE_SOURCE_DIR}/src/runtime/log.cpp
  ${CMAKE_SOURCE_DIR}/src/art/sound_bank.cpp
  ${CMAKE_SOURCE_DIR}/src/art/music_tracks.cpp
  ${CMAKE_SOURCE_DIR}/src/art/sound_effects.cpp
  ${CMAKE_SOURCE_DIR}/src/art/sound_measure.cpp
  ${CMAKE_SOURCE_DIR}/src/art/synth.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/common/gain_fade.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/common/recording_audio.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/sdl/sdl_audio.cpp
  ${CMAKE_SOURCE_DIR}/tests/runtime/test_worker.cpp
  ${CMAKE_SOURCE_DIR}/tests/runtime/test_worker_storage.cpp
  ${CMAKE_SOURCE_DIR}/tests/runtime/test_sprite_bank_threads.cpp
  ${CMAKE_SOURCE_DIR}/tests/art/test_sound_bank.cpp
  ${CMAKE_SOURCE_DIR}/tests/platform/test_sdl_audio.cpp)
target_include_directories(thread_tests PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(thread_tests PRIVATE GTest::gtest_main PkgConfig::SDL2_AUDIO)
set(REINOS_THREAD_TESTS_TMP ${CMAKE_BINARY_DIR}/tmp/thread_tests)
file(MAKE_DIRECTORY ${REINOS_THREAD_TESTS_TMP})
# Repeated, so an unlucky interleaving gets several chances to show.
add_test(NAME thread_tests COMMAND thread_tests --gtest_repeat=3 --gtest_shuffle)
set_tests_properties(thread_tests PROPERTIES
  LABELS threads
  ENVIRONMENT "TEST_TMPDIR=${REINOS_THREAD_TESTS_TMP}/")
