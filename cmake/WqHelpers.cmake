# Build helpers shared by every folder.

# -Wconversion catches a value cut short by an implicit narrowing (double to integer, a
# wide integer into a narrow one), -Wshadow a name that hides another. clang counts sign
# changes under -Wconversion as well, g++ does not: the fuzz build's clang is told to leave
# them out, so that both compilers look for the same faults.
set(WQ_WARNINGS -Wall -Wextra -Wshadow -Wconversion)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND WQ_WARNINGS -Wno-sign-conversion)
endif()
# Turns every warning into an error, so that none can slip in.
if(WQ_WERROR)
  list(APPEND WQ_WARNINGS -Werror)
endif()
# float-cast-overflow is not part of "undefined": without it a double cut to an integer
# that cannot hold it goes unnoticed.
set(WQ_SANITIZER_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined,float-cast-overflow)
# The fuzz build instruments every library of ours for coverage as well; only the
# fuzz targets themselves link the fuzzing engine (see fuzz/).
if(WQ_FUZZ)
  set(WQ_SANITIZER_FLAGS -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined,float-cast-overflow)
endif()

# Compile options every target of ours gets.
function(wq_apply_options target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} PRIVATE ${WQ_WARNINGS})
  if(WQ_SANITIZE OR WQ_FUZZ)
    target_compile_options(${target} PRIVATE ${WQ_SANITIZER_FLAGS})
    target_link_options(${target} PRIVATE ${WQ_SANITIZER_FLAGS})
  endif()
endfunction()

# wq_library(NAME [STATIC|SHARED|INTERFACE] SOURCES ... DEPS ... [PUBLIC_DEPS ...])
# A shared library gets hidden default visibility: only what its export macro
# marks is visible.
function(wq_library name)
  cmake_parse_arguments(ARG "STATIC;SHARED;INTERFACE" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  if(ARG_SHARED)
    add_library(${name} SHARED ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES
      CXX_VISIBILITY_PRESET hidden
      VISIBILITY_INLINES_HIDDEN ON)
  elseif(ARG_INTERFACE)
    add_library(${name} INTERFACE)
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  if(ARG_INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_PUBLIC_DEPS})
    return()
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} PUBLIC ${ARG_PUBLIC_DEPS})
  wq_apply_options(${name})
endfunction()

# wq_test(NAME SOURCES ... DEPS ... [TIMEOUT SECONDS] [RESOURCE_LOCK NAME]): one GoogleTest
# executable, every test registered with CTest (300 s each unless TIMEOUT says otherwise;
# tests that share a RESOURCE_LOCK never run at the same time).
function(wq_test name)
  if(NOT WQ_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "TIMEOUT;RESOURCE_LOCK" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(extra)
  if(ARG_RESOURCE_LOCK)
    set(extra RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # Tests find the repository's own fixtures (tests/data/) through this path.
  target_compile_definitions(${name} PRIVATE WQ_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  wq_apply_options(${name})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} ${extra} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TOLVE_HOME=${PROJECT_BINARY_DIR}/test-home;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endfunction()

# wq_layer_library(FOLDER [DEPS ...] [TEST_DEPS ...]): one product folder as the static
# library wq_<folder>, linking the layers below it (cmake/Layers.txt) and nothing above,
# and its *_test.cpp as wq_<folder>_tests. Tests may reach every layer, so they link the
# whole engine (wq70).
function(wq_layer_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  wq_library(wq_${folder} SOURCES ${sources} PUBLIC_DEPS ${ARG_DEPS})
  if(tests)
    wq_test(wq_${folder}_tests SOURCES ${tests} DEPS wq70 ${ARG_TEST_DEPS})
  endif()
endfunction()
