# Reading a settings store of many sections: one value, and the launcher's
# start (its window reads its settings).
add_executable(bench_ustawienia ${CMAKE_CURRENT_LIST_DIR}/ustawienia_magazyn.cpp)
target_link_libraries(bench_ustawienia PRIVATE vyr6_lib benchmark::benchmark)
target_compile_definitions(bench_ustawienia PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
set_target_properties(bench_ustawienia PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
