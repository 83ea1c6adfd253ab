# qd6_add_gtest(<name> SOURCES <files...> LIBS <targets...>
#               [DEPENDS <targets...>] [DEFINITIONS <defs...>] [REAL_WINDOWS]
#               [ALSO_BAND_PATH])
# One GoogleTest executable, registered with CTest. Every test runs headless,
# with Qt on its offscreen platform and a private settings store. DEPENDS
# names what must be built before the tests run (the programs they start).
# Sources named *_qt_test.cpp use the Qt backend on Qt's offscreen platform:
# they link it, and are left out of a build without it (QD6_WITH_QT=OFF).
# REAL_WINDOWS tests run the Qt backend on the X11 platform: each test
# process starts its own X server and window manager (see
# ui/qt/tests/x11/serwer_x.h) and drives the windows with real input events;
# they need the Qt backend too. With ALSO_BAND_PATH the tests are registered
# a second time, named "pasmo.<test>", with the solver's band path forced for
# every system (QD6_ROWNANIA=pasmo) and a working folder and settings store
# of their own. Nothing is made when the tests are not built.
function(qd6_add_gtest name)
  cmake_parse_arguments(T "REAL_WINDOWS;ALSO_BAND_PATH" "" "SOURCES;LIBS;DEPENDS;DEFINITIONS" ${ARGN})
  if(NOT QD6_BUILD_TESTS OR (T_REAL_WINDOWS AND NOT QD6_WITH_QT))
    return()
  endif()
  set(qt_tests ${T_SOURCES})
  list(FILTER qt_tests INCLUDE REGEX "_qt_test\\.cpp$")
  if(qt_tests AND QD6_WITH_QT)
    list(APPEND T_LIBS qd6_ui_qt)
  elseif(qt_tests)
    list(REMOVE_ITEM T_SOURCES ${qt_tests})
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} qd6_test_wsparcie GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  # Test sources are built for the compiler's speed (cmake/Kompilacja.cmake):
  # unoptimised and several to a translation unit.
  target_compile_options(${name} PRIVATE -O0 -fPIC)
  set_target_properties(${name} PROPERTIES QD6_TEST ON UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QD6_TEST_UNITY_BATCH})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QD6_TEST_DIR})
  # QD6_OKNA_QT: whether the programs of this build have real windows.
  if(QD6_WITH_QT)
    set(okna 1)
  else()
    set(okna 0)
  endif()
  # The folders are calls into the test-support library, not literals: the
  # tests' command lines then name no folder of the checkout.
  target_compile_definitions(${name} PRIVATE QD6_BIN_DIR=::qd6::test::KatalogProgramow\(\)
                                             QD6_SOURCE_DIR=::qd6::test::KatalogZrodel\(\)
                                             QD6_TEST_WORK_DIR=::qd6::test::KatalogRoboczy\(\)
                                             QD6_OKNA_QT=${okna} ${T_DEFINITIONS})
  # cmake/katalog_roboczy.h comes into every test source with the tests'
  # precompiled headers (cmake/Kompilacja.cmake).
  if(T_DEPENDS)
    add_dependencies(${name} ${T_DEPENDS})
  endif()
  if(T_REAL_WINDOWS)
    set(okno "QD6_UI=qt;QT_QPA_PLATFORM=xcb;WAYLAND_DISPLAY=")
  else()
    set(okno "QD6_UI=headless;QT_QPA_PLATFORM=offscreen")
  endif()
  # The tests are listed by the build, right after the link: the list file
  # is written by one writer and only read by ctest. Listed when ctest
  # starts instead, two ctest runs side by side (or one stopped while it
  # wrote) would leave or read a list cut short, which ctest takes for the
  # whole without a word. A listing that fails, or outlasts its generous
  # time on a loaded machine, fails the build.
  # The environment of the tests is set by a script of their own after
  # discovery: the discovered tests' PROPERTIES would keep only the first
  # variable of a list. The list of names is the last line the discovery
  # writes: when it is missing the list file was cut short, and a failing
  # test says so rather than the tests after the cut going unrun unnoticed.
  gtest_discover_tests(${name}
    DISCOVERY_MODE POST_BUILD
    DISCOVERY_TIMEOUT 300
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    TEST_LIST ${name}_TESTY)
  # Each test its own settings store (named after the test): tests of one
  # program that run side by side would otherwise start from what another
  # one wrote a moment before (a tolerance, the ticks of a dialog).
  set(srodowisko "${okno};QD6_REGISTRY=${CMAKE_BINARY_DIR}/test-work/rejestry/${name}/\${plik}.ini;QD6_SCRIPT=")
  set(skrypt "")
  set(listy ${name}_TESTY)
  if(T_ALSO_BAND_PATH)
    list(APPEND listy ${name}_PASMO)
  endif()
  foreach(lista IN LISTS listy)
    string(APPEND skrypt "if(EXISTS \"${QD6_TEST_DIR}/${name}\" AND NOT DEFINED ${lista})\n"
                         "  add_test(${lista}_LISTA_NIEPELNA sh -c \"echo 'The list of tests of ${name} was cut short: build ${name} again.'; exit 1\")\n"
                         "endif()\n")
  endforeach()
  string(APPEND skrypt "foreach(t IN LISTS ${name}_TESTY)\n  string(MAKE_C_IDENTIFIER \"\${t}\" plik)\n"
                       "  set_tests_properties(\"\${t}\" PROPERTIES ENVIRONMENT \"${srodowisko}\")\nendforeach()\n")
  if(T_ALSO_BAND_PATH)
    set(pasmo ${CMAKE_BINARY_DIR}/test-work/pasmo)
    gtest_discover_tests(${name}
      DISCOVERY_MODE POST_BUILD
      DISCOVERY_TIMEOUT 300
      TEST_PREFIX "pasmo."
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      TEST_LIST ${name}_PASMO)
    set(srodowisko "${okno};QD6_REGISTRY=${pasmo}/rejestry/${name}/\${plik}.ini;QD6_SCRIPT=;QD6_ROWNANIA=pasmo;QD6_TEST_WORK_DIR=${pasmo}")
    string(APPEND skrypt "foreach(t IN LISTS ${name}_PASMO)\n  string(MAKE_C_IDENTIFIER \"\${t}\" plik)\n"
                         "  set_tests_properties(\"\${t}\" PROPERTIES ENVIRONMENT \"${srodowisko}\")\nendforeach()\n")
  endif()
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_srodowisko.cmake "${skrypt}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}_srodowisko.cmake)
endfunction()

# qd6_add_program(<name> SOURCES <files...> LIBS <targets...>)
# A program of the suite: its main and the library holding its logic. With
# the Qt backend built, the program gets real windows (it links the object
# that registers the backend); without it, it runs headless.
function(qd6_add_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  if(QD6_WITH_QT)
    target_link_libraries(${name} PRIVATE qd6_ui_qt_start)
  endif()
endfunction()

# qd6_link_whole(<target> <libraries...>)
# Links every object of the static libraries, used or not: for a test that
# enumerates what the libraries register at static initialisation (the
# described forms of ui/rejestr_formularzy.h), which the linker would leave
# out of a program that names none of their symbols.
function(qd6_link_whole target)
  foreach(lib ${ARGN})
    target_link_libraries(${target} PRIVATE -Wl,--whole-archive $<TARGET_FILE:${lib}> -Wl,--no-whole-archive)
  endforeach()
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# qd6_program_libraries(<out> <folders...>)
# The static libraries made in the folders and their subfolders (test
# support libraries left out): what the programs are built from.
function(qd6_program_libraries out)
  set(wynik)
  set(foldery ${ARGN})
  while(foldery)
    list(POP_FRONT foldery folder)
    get_property(cele DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(cel ${cele})
      get_target_property(rodzaj ${cel} TYPE)
      if(rodzaj STREQUAL "STATIC_LIBRARY" AND NOT cel MATCHES "(test|testy)")
        list(APPEND wynik ${cel})
      endif()
    endforeach()
    get_property(podfoldery DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND foldery ${podfoldery})
  endwhile()
  set(${out} ${wynik} PARENT_SCOPE)
endfunction()
