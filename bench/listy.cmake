# Lists of the results program: the bar-force list of 20,000 bars over 100
# variants, computed, laid out and written as a text file.
add_executable(bench_listy ${CMAKE_CURRENT_LIST_DIR}/listy_sil.cpp)
target_link_libraries(bench_listy PRIVATE varnel6_listy benchmark::benchmark)
target_compile_definitions(bench_listy PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
set_target_properties(bench_listy PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
