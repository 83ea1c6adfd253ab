# Geometry editing: duplicating a floor of bars, merging nodes, window picks.
add_executable(bench_edycja ${CMAKE_CURRENT_LIST_DIR}/edycja.cpp)
target_link_libraries(bench_edycja PRIVATE tobrin6_edycja benchmark::benchmark)
target_compile_definitions(bench_edycja PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
set_target_properties(bench_edycja PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
