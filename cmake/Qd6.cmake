# qd6_add_gtest(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable, registered with CTest. Every test runs headless,
# with Qt on its offscreen platform and a private settings store.
function(qd6_add_gtest name)
  if(NOT QD6_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QD6_TEST_DIR})
  target_compile_definitions(${name} PRIVATE QD6_BIN_DIR="${QD6_BIN_DIR}" QD6_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             QD6_TEST_WORK_DIR="${CMAKE_BINARY_DIR}/test-work")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QD6_UI=headless;QT_QPA_PLATFORM=offscreen;QD6_REGISTRY=${CMAKE_BINARY_DIR}/test-work/${name}-registry.ini;QD6_SCRIPT=")
endfunction()
