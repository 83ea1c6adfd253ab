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
#   comes optimised from its libraries.
# Every library and test also gets the standard headers nearly all its sources
# include as a precompiled header.

# Libraries of windows and dialogs, built at -O1.
set(QD6_BIBLIOTEKI_OKIEN
  tobrin6_okno varnel6_okno varnel6_dialogi varnel6_kalkulator sekvio6_okno
  kalder6_przebieg vyr6_lib qd6_komunikaty qd6_ui_qt qd6_ui_qt_start)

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
  qd6_cele_katalogu(${CMAKE_SOURCE_DIR} cele)
  foreach(cel ${cele})
    get_target_property(typ ${cel} TYPE)
    if(NOT typ MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(test ${cel} QD6_TEST)
    get_target_property(jezyki ${cel} SOURCES)
    list(FILTER jezyki INCLUDE REGEX "\\.(cpp|cxx|cc)$")
    if(test)
      # Set by qd6_add_gtest: -O0 and the unity build are its own.
      target_precompile_headers(${cel} PRIVATE ${QD6_NAGLOWKI_STANDARDOWE} <gtest/gtest.h> <gmock/gmock.h>)
    elseif(jezyki)
      if(cel IN_LIST QD6_BIBLIOTEKI_OKIEN)
        target_compile_options(${cel} PRIVATE -O1)
      endif()
      if(NOT QD6_BUILD_FUZZ)
        target_precompile_headers(${cel} PRIVATE ${QD6_NAGLOWKI_STANDARDOWE})
      endif()
    endif()
  endforeach()
endfunction()
