# The link checks of CI, as CTest tests over the build's static libraries:
# - no group of libraries calls one another (scripts/cykle_bibliotek.py);
# - the computing cores need no Qt symbol and call no library above them
#   (scripts/rdzenie_bez_qt.py).
# Each check also runs once on planted faults (scripts/tests/), so that a
# check that stopped seeing them fails too.

# The libraries that compute without any window and link no Qt.
set(QD6_RDZENIE qd6_platform qd6_common kalder6_lib kalder6_prety kalder6_plaskie sekvio6_lib varnel6_zelbet)

function(qd6_sprawdz_biblioteki)
  if(NOT QD6_BUILD_TESTS)
    return()
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  # Every static library of the tree (made before the planted ones below).
  qd6_cele_katalogu(${CMAKE_SOURCE_DIR} cele)
  set(biblioteki)
  foreach(cel ${cele})
    get_target_property(typ ${cel} TYPE)
    if(typ STREQUAL "STATIC_LIBRARY")
      list(APPEND biblioteki $<TARGET_FILE:${cel}>)
    endif()
  endforeach()
  set(rdzenie)
  foreach(cel ${QD6_RDZENIE})
    list(APPEND rdzenie $<TARGET_FILE:${cel}>)
  endforeach()
  set(skrypty ${CMAKE_SOURCE_DIR}/scripts)
  add_test(NAME BibliotekiBezCykli COMMAND ${Python3_EXECUTABLE} ${skrypty}/cykle_bibliotek.py ${biblioteki})
  add_test(NAME RdzenieBezQt COMMAND ${Python3_EXECUTABLE} ${skrypty}/rdzenie_bez_qt.py ${rdzenie} -- ${biblioteki})

  # The planted faults: two libraries that call each other, a core that
  # needs Qt and a core that calls one of them.
  set(probki ${CMAKE_BINARY_DIR}/tests/sprawdzenia)
  foreach(p cykl_a cykl_b rdzen_qt rdzen_wyzej)
    add_library(qd6_probka_${p} STATIC ${skrypty}/tests/${p}.cpp)
    set_target_properties(qd6_probka_${p} PROPERTIES ARCHIVE_OUTPUT_DIRECTORY ${probki})
    set(${p} $<TARGET_FILE:qd6_probka_${p}>)
  endforeach()
  add_test(NAME BibliotekiBezCykli.WykrywaCykl
           COMMAND ${Python3_EXECUTABLE} ${skrypty}/cykle_bibliotek.py ${cykl_a} ${cykl_b})
  set_tests_properties(BibliotekiBezCykli.WykrywaCykl PROPERTIES
    PASS_REGULAR_EXPRESSION "libraries calling one another: libqd6_probka_cykl_a.a libqd6_probka_cykl_b.a")
  add_test(NAME RdzenieBezQt.WykrywaQt
           COMMAND ${Python3_EXECUTABLE} ${skrypty}/rdzenie_bez_qt.py ${rdzen_qt} -- ${rdzen_qt} ${cykl_b})
  set_tests_properties(RdzenieBezQt.WykrywaQt PROPERTIES
    PASS_REGULAR_EXPRESSION "libqd6_probka_rdzen_qt.a needs the Qt symbol qt_version_tag")
  add_test(NAME RdzenieBezQt.WykrywaWywolanieWyzej
           COMMAND ${Python3_EXECUTABLE} ${skrypty}/rdzenie_bez_qt.py ${rdzen_wyzej} -- ${rdzen_wyzej} ${cykl_b})
  set_tests_properties(RdzenieBezQt.WykrywaWywolanieWyzej PROPERTIES
    PASS_REGULAR_EXPRESSION "libqd6_probka_rdzen_wyzej.a needs PolowaB\\(int\\) of libqd6_probka_cykl_b.a, which is not a core")
endfunction()
