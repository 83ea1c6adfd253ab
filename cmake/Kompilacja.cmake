# How the tree is compiled, set once for every target after all are made.
#
# A cold build of the whole tree has to fit, with its tests, in CI's time on
# a two-core machine, so each kind of code gets the optimisation it needs and
# no more:
# - the computing cores, painters and lists: -O2 (CMake's Release default of
#   -O3 costs far more compile time for no measurable gain in the solver,
#   whose factorisation runs in the sparse library);
# - the window and dialog libraries: -O1 (they wait for the user; drawing and
#   lists that do bulk work live in the -O2 libraries);
# - test sources: -O0, several to a translation unit, since the code under test
#   comes optimised from its libraries;
# - library sources, too, several to a translation unit (a unity build), so
#   that the inline code of the headers they share is compiled once a batch,
#   not once a source. A library's file-local helpers therefore need names of
#   their own across its sources; the libraries listed in
#   QD6_BEZ_JEDNOLITEJ still compile one source at a time.
# The standard headers nearly every source includes are precompiled once for
# all libraries and once for all tests (a precompiled header serves only
# sources compiled with its optimisation, position-independence, visibility
# and macros).

# Libraries of windows and dialogs, built at -O1.
set(QD6_BIBLIOTEKI_OKIEN
  tobrin6_okno varnel6_okno varnel6_dialogi varnel6_kalkulator sekvio6_okno
  kalder6_przebieg vyr6_lib qd6_komunikaty qd6_ui_qt qd6_ui_qt_start tobrin6_zestaw_okien
  varnel6_zestaw_okien)

# Libraries still compiled one source at a time (their file-local helpers
# share names across sources).
set(QD6_BEZ_JEDNOLITEJ)

# Standard headers included by most sources of the tree.
set(QD6_NAGLOWKI_STANDARDOWE
  <algorithm> <array> <cmath> <cstdint> <cstdlib> <cstring> <filesystem>
  <fstream> <functional> <map> <memory> <set> <string> <utility> <vector>)

# All targets made in a folder and its sub-folders.
function(qd6_cele_katalogu katalog wynik)
  get_property(cele DIRECTORY ${katalog} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(podkatalogi DIRECTORY ${katalog} PROPERTY SUBDIRECTORIES)
  foreach(p ${podkatalogi})
    qd6_cele_katalogu(${p} z_podkatalogu)
    list(APPEND cele ${z_podkatalogu})
  endforeach()
  set(${wynik} ${cele} PARENT_SCOPE)
endfunction()

function(qd6_ustaw_kompilacje)
  # The precompiled headers of the libraries (-O2 and -O1 share them: the
  # optimisation macros are the same) and of the tests (-O0, with the test
  # framework and the folders header forced into every test source). Test
  # sources are compiled as position-independent code, not executables' PIE,
  # as Qt asks of its users, so that one precompiled header serves them all.
  add_library(qd6_naglowki_bibliotek OBJECT ${CMAKE_SOURCE_DIR}/cmake/naglowki.cpp)
  target_precompile_headers(qd6_naglowki_bibliotek PRIVATE ${QD6_NAGLOWKI_STANDARDOWE})
  if(QD6_BUILD_TESTS)
    add_library(qd6_naglowki_testow OBJECT ${CMAKE_SOURCE_DIR}/cmake/naglowki.cpp)
    target_compile_options(qd6_naglowki_testow PRIVATE -O0)
    target_link_libraries(qd6_naglowki_testow PRIVATE GTest::gtest GTest::gmock)
    target_precompile_headers(qd6_naglowki_testow PRIVATE ${CMAKE_SOURCE_DIR}/cmake/katalog_roboczy.h
                              ${QD6_NAGLOWKI_STANDARDOWE} <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  qd6_cele_katalogu(${CMAKE_SOURCE_DIR} cele)
  foreach(cel ${cele})
    if(cel MATCHES "^qd6_naglowki_")
      continue()
    endif()
    get_target_property(typ ${cel} TYPE)
    get_target_property(test ${cel} QD6_TEST)
    get_target_property(zrodla ${cel} SOURCES)
    list(FILTER zrodla INCLUDE REGEX "\\.(cpp|cxx|cc)$")
    if(test)
      # -O0 and the unity build are set by qd6_add_gtest.
      target_precompile_headers(${cel} REUSE_FROM qd6_naglowki_testow)
    elseif(zrodla AND typ MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|MODULE_LIBRARY)$")
      if(cel IN_LIST QD6_BIBLIOTEKI_OKIEN)
        target_compile_options(${cel} PRIVATE -O1)
      endif()
      if(NOT cel IN_LIST QD6_BEZ_JEDNOLITEJ)
        # Several sources to a translation unit: a source's own types that
        # hold file-local ones are no longer in "the main file", which is
        # all GCC's subobject-linkage warning looks at.
        set_target_properties(${cel} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QD6_BIBLIOTEKI_UNITY_BATCH})
        target_compile_options(${cel} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
      endif()
      # A library that hides its symbols (libStrakon.so exports only its
      # formulas) compiles with another default visibility than the shared
      # header was made with, which clang refuses: it does without one.
      get_target_property(pic ${cel} POSITION_INDEPENDENT_CODE)
      get_target_property(widocznosc ${cel} CXX_VISIBILITY_PRESET)
      get_target_property(ukryte_inline ${cel} VISIBILITY_INLINES_HIDDEN)
      if(NOT QD6_BUILD_FUZZ AND NOT pic STREQUAL "OFF" AND NOT widocznosc AND NOT ukryte_inline)
        target_precompile_headers(${cel} REUSE_FROM qd6_naglowki_bibliotek)
      endif()
    endif()
  endforeach()
endfunction()
