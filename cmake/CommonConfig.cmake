# One INTERFACE target that carries the language standard, the warnings, the sanitizers and the
# strict Qt defines. Every target of the project links it.
add_library(planner_options INTERFACE)
target_compile_features(planner_options INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)

target_compile_options(planner_options INTERFACE -Wall -Wextra -Wpedantic)
if(PLANNER_WERROR)
  target_compile_options(planner_options INTERFACE -Werror)
endif()

# QT_NO_CONTEXTLESS_CONNECT is known from Qt 6.7 on; with older Qt every connect to a functor still
# names a context object (the receiver whose lifetime bounds the connection), so the define takes
# effect as soon as the newer Qt is used.
target_compile_definitions(planner_options INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_FOREACH)

if(PLANNER_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_compile_options(planner_options INTERFACE ${_san})
  target_link_options(planner_options INTERFACE ${_san})
endif()

set(PLANNER_LSAN_SUPPRESSIONS "${CMAKE_CURRENT_LIST_DIR}/lsan.supp")

# The fuzz build instruments everything for libFuzzer and the sanitizers; only the fuzz targets
# link the fuzzer's own main (-fsanitize=fuzzer).
if(PLANNER_FUZZ)
  set(_fuzz -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_compile_options(planner_options INTERFACE ${_fuzz})
  target_link_options(planner_options INTERFACE ${_fuzz})
endif()
