# Steel member design of Varnel6: the design core and its dialogs
# (results/design/stal_*.cpp) over the results store and the dialog layer.
file(GLOB VARNEL6_STAL_SRC CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/design/stal_*.cpp)
if(VARNEL6_STAL_SRC AND TARGET varnel6_dialogi)
  add_library(varnel6_stal STATIC ${VARNEL6_STAL_SRC})
  target_include_directories(varnel6_stal PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(varnel6_stal PUBLIC varnel6_dialogi varnel6_lib qd6_common qd6_ui)
  file(GLOB VARNEL6_STAL_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/design/tests/stal_*.cpp)
  if(VARNEL6_STAL_TESTS AND QD6_BUILD_TESTS AND TARGET Kalder6)
    # The road tests build their models in the editor and solve them with the
    # real Kalder6 before the steel design reads the results.
    qd6_add_gtest(varnel6_stal_tests SOURCES ${VARNEL6_STAL_TESTS}
                  LIBS varnel6_stal tobrin6_obliczenia tobrin6_lib kalder6_lib)
    add_dependencies(varnel6_stal_tests Kalder6)
  endif()
endif()
