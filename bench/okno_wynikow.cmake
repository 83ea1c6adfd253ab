# The results program's window: a solved task of 20,000 bars and one of
# 40,000 plane elements opened (task and results read, view fitted, first
# picture painted) and the whole picture repainted, on Qt's offscreen
# platform so that the picture is painted into real pixels.
if(QD6_WITH_QT)
  add_executable(bench_okno_wynikow ${CMAKE_CURRENT_LIST_DIR}/okno_wynikow.cpp)
  target_link_libraries(bench_okno_wynikow PRIVATE varnel6_okno qd6_ui_qt benchmark::benchmark)
  target_compile_definitions(bench_okno_wynikow PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
endif()
