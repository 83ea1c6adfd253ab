# The results program's window: a solved task of 20,000 bars and one of
# 40,000 plane elements opened (task and results read, view fitted, first
# picture painted) and the whole picture repainted, on Qt's offscreen
# platform so that the picture is painted into real pixels.
if(QD6_WITH_QT)
  add_executable(bench_okno_wynikow ${CMAKE_CURRENT_LIST_DIR}/okno_wynikow.cpp)
  target_link_libraries(bench_okno_wynikow PRIVATE varnel6_okno qd6_ui_qt benchmark::benchmark)
  target_compile_definitions(bench_okno_wynikow PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
endif()
# The results program started as a process on the 200 x 200 plate, its
# moment map saved as a picture by the automation script.
if(QD6_WITH_QT)
  add_executable(bench_otwarcie_mapy ${CMAKE_CURRENT_LIST_DIR}/otwarcie_mapy.cpp)
  target_link_libraries(bench_otwarcie_mapy PRIVATE qd6_common)
  add_dependencies(bench_otwarcie_mapy Varnel6)
  target_compile_definitions(bench_otwarcie_mapy PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work"
                                                         QD6_VARNEL6="$<TARGET_FILE:Varnel6>")
endif()
