# The link checks of CI, as CTest tests over the build's static libraries:
# - no group of libraries calls one another (scripts/cykle_bibliotek.py);
# - the computing cores need no Qt symbol and call no library above them
#   (scripts/rdzenie_bez_qt.py);
# - every source file of the tree is built by a target, since the libraries
#   list their sources by name (scripts/zrodla_w_celach.py);
# - every form class of the programs registers a sample of itself, so that
#   the test of every form shows it (scripts/formy_w_rejestrze.py);
# - no folder of a window library holds more than 50 sources at its top
#   (scripts/zrodla_w_folderach.py).
# Each check also runs once on planted faults (scripts/tests/), so that a
# check that stopped seeing them fails too.

# The libraries that compute without any window and link no Qt.
set(QD6_RDZENIE qd6_platform qd6_common kalder6_lib kalder6_prety kalder6_plaskie sekvio6_lib varnel6_zelbet)
# The window libraries (the launcher's too), whose files go into one
# sub-folder per subsystem.
set(QD6_OKNA tobrin6_okno varnel6_okno sekvio6_okno vyr6_lib)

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

  # Every form registered; the planted tree holds one form that is not.
  add_test(NAME FormyWRejestrze COMMAND ${Python3_EXECUTABLE} ${skrypty}/formy_w_rejestrze.py ${CMAKE_SOURCE_DIR})
  add_test(NAME FormyWRejestrze.WykrywaNiezarejestrowana
           COMMAND ${Python3_EXECUTABLE} ${skrypty}/formy_w_rejestrze.py ${skrypty}/tests/formy)
  set_tests_properties(FormyWRejestrze.WykrywaNiezarejestrowana PROPERTIES
    PASS_REGULAR_EXPRESSION "^TFormPominieta \\(formy.h\\) is a form no registration names\n$")

  # Every source built, the planted libraries' too.
  qd6_cele_katalogu(${CMAKE_SOURCE_DIR} cele)
  qd6_sprawdz_zrodla("${cele}")
  qd6_sprawdz_foldery_okien()
endfunction()

# The test that no folder of a window library (its own, every sub-folder and
# every tests folder below it) holds more than 50 sources at its top.
function(qd6_sprawdz_foldery_okien)
  set(foldery)
  foreach(cel ${QD6_OKNA})
    if(TARGET ${cel})
      get_target_property(katalog ${cel} SOURCE_DIR)
      list(APPEND foldery ${katalog})
    endif()
  endforeach()
  set(skrypty ${CMAKE_SOURCE_DIR}/scripts)
  add_test(NAME ZrodlaWFolderach COMMAND ${Python3_EXECUTABLE} ${skrypty}/zrodla_w_folderach.py 50 ${foldery})
  # The planted fault: the check's own folder, whose sub-folder tests holds
  # four sources, against a limit of three.
  add_test(NAME ZrodlaWFolderach.WykrywaPelnyFolder
           COMMAND ${Python3_EXECUTABLE} ${skrypty}/zrodla_w_folderach.py 3 ${skrypty})
  set_tests_properties(ZrodlaWFolderach.WykrywaPelnyFolder PROPERTIES
    PASS_REGULAR_EXPRESSION "^[^\n]*/scripts/tests holds 4 sources at its top, more than 3\n$")
endfunction()

# The sources of the targets `cele`, one absolute path a line, and the test
# that no source of the tree is left out of them. Only in the full build
# (tests, benchmarks and the Qt backend), where every folder is built.
function(qd6_sprawdz_zrodla cele)
  if(NOT QD6_WITH_QT OR NOT QD6_BUILD_BENCH)
    return()
  endif()
  set(zbudowane)
  foreach(cel ${cele})
    get_target_property(zrodla ${cel} SOURCES)
    get_target_property(katalog ${cel} SOURCE_DIR)
    if(NOT zrodla)
      continue()
    endif()
    foreach(z ${zrodla})
      if(z MATCHES "\\$<" OR NOT z MATCHES "\\.(cpp|c)$")
        continue()
      endif()
      get_filename_component(z ${z} ABSOLUTE BASE_DIR ${katalog})
      list(APPEND zbudowane ${z})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES zbudowane)
  list(JOIN zbudowane "\n" tekst)
  set(lista ${CMAKE_BINARY_DIR}/tests/sprawdzenia/zrodla_celow.txt)
  file(WRITE ${lista} "${tekst}\n")
  set(skrypty ${CMAKE_SOURCE_DIR}/scripts)
  add_test(NAME ZrodlaWCelach COMMAND ${Python3_EXECUTABLE} ${skrypty}/zrodla_w_celach.py ${CMAKE_SOURCE_DIR} ${lista})
  # The planted fault: the check's own folder against a list without its files.
  file(WRITE ${CMAKE_BINARY_DIR}/tests/sprawdzenia/zrodla_bez_probek.txt "${skrypty}/tests/cykl_b.cpp\n")
  add_test(NAME ZrodlaWCelach.WykrywaPominietyPlik
           COMMAND ${Python3_EXECUTABLE} ${skrypty}/zrodla_w_celach.py ${skrypty}/tests
                   ${CMAKE_BINARY_DIR}/tests/sprawdzenia/zrodla_bez_probek.txt)
  set_tests_properties(ZrodlaWCelach.WykrywaPominietyPlik PROPERTIES
    PASS_REGULAR_EXPRESSION "^cykl_a.cpp is built by no target\nrdzen_qt.cpp is built by no target\nrdzen_wyzej.cpp is built by no target\n$")
endfunction()
