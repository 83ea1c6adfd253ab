# qd6_add_gtest(<name> [ALSO_BAND_PATH] SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable, registered with CTest. Every test runs headless,
# with Qt on its offscreen platform and a private settings store. With
# ALSO_BAND_PATH its tests are registered a second time, named "pasmo.<test>",
# with the solver's band path forced for every system (QD6_ROWNANIA=pasmo)
# and a working folder and settings store of their own.
function(qd6_add_gtest name)
  if(NOT QD6_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "ALSO_BAND_PATH" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QD6_TEST_DIR})
  target_compile_definitions(${name} PRIVATE QD6_BIN_DIR="${QD6_BIN_DIR}" QD6_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             QD6_TEST_WORK_DIR_DOMYSLNY="${CMAKE_BINARY_DIR}/test-work"
                                             QD6_TEST_WORK_DIR=::qd6::test::KatalogRoboczy\(\))
  target_compile_options(${name} PRIVATE -include ${CMAKE_SOURCE_DIR}/cmake/katalog_roboczy.h)
  # The environment of the tests is set by a script of their own after
  # discovery: the discovered tests' PROPERTIES would keep only the first
  # variable of a list.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    TEST_LIST ${name}_TESTY)
  set(srodowisko "QD6_UI=headless;QT_QPA_PLATFORM=offscreen;QD6_REGISTRY=${CMAKE_BINARY_DIR}/test-work/${name}-registry.ini;QD6_SCRIPT=")
  set(skrypt "foreach(t IN LISTS ${name}_TESTY)\n  set_tests_properties(\"\${t}\" PROPERTIES ENVIRONMENT \"${srodowisko}\")\nendforeach()\n")
  if(T_ALSO_BAND_PATH)
    set(pasmo ${CMAKE_BINARY_DIR}/test-work/pasmo)
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      TEST_PREFIX "pasmo."
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      TEST_LIST ${name}_PASMO)
    set(srodowisko "QD6_UI=headless;QT_QPA_PLATFORM=offscreen;QD6_REGISTRY=${pasmo}/${name}-registry.ini;QD6_SCRIPT=;QD6_ROWNANIA=pasmo;QD6_TEST_WORK_DIR=${pasmo}")
    string(APPEND skrypt "foreach(t IN LISTS ${name}_PASMO)\n  set_tests_properties(\"\${t}\" PROPERTIES ENVIRONMENT \"${srodowisko}\")\nendforeach()\n")
  endif()
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_srodowisko.cmake "${skrypt}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}_srodowisko.cmake)
endfunction()
