# One place for the language level and warnings; every target links it.
add_library(tq_compiler_settings INTERFACE)
target_compile_features(tq_compiler_settings INTERFACE cxx_std_20)
target_compile_options(tq_compiler_settings INTERFACE -Wall -Wextra -Wpedantic)
# Off by default, so a packager's build never fails on a warning that a newer compiler adds;
# tools/build switches it on for our own builds.
option(TQ_WERROR "Treat compiler warnings as errors" OFF)
if(TQ_WERROR)
    target_compile_options(tq_compiler_settings INTERFACE -Werror)
endif()
target_compile_definitions(tq_compiler_settings INTERFACE QT_NO_KEYWORDS)
set(CMAKE_CXX_EXTENSIONS OFF)

if(TQ_SANITIZE)
    target_compile_options(tq_compiler_settings INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(tq_compiler_settings INTERFACE -fsanitize=address,undefined)
endif()

# Test code is built for a short build, not for speed: the code under test keeps the build type's
# optimisation, and every test runs in well under a second without it. The sanitizer tree keeps
# line numbers for its reports.
add_library(tq_test_settings INTERFACE)
target_compile_options(tq_test_settings INTERFACE -O0 $<IF:$<CONFIG:Debug>,-g1,-g0>)
