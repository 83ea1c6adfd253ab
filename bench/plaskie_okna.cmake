# Surface results in the results window: the moment map and isolines of a
# plate of 100 x 100 and 200 x 200 elements, painted on Qt's offscreen
# platform; the full list of 100 variants at 100 read-out places.
if(QD6_WITH_QT)
  add_executable(bench_plaskie_okna ${CMAKE_CURRENT_LIST_DIR}/plaskie_okna.cpp)
  target_link_libraries(bench_plaskie_okna PRIVATE varnel6_okno qd6_ui_qt benchmark::benchmark)
  target_compile_definitions(bench_plaskie_okna PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
endif()
