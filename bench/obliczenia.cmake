# The calculate hand-off on a large plate: derived files, node numbering and
# solver input records.
add_executable(bench_obliczenia ${CMAKE_CURRENT_LIST_DIR}/obliczenia.cpp)
target_link_libraries(bench_obliczenia PRIVATE tobrin6_obliczenia benchmark::benchmark)
target_compile_definitions(bench_obliczenia PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
set_target_properties(bench_obliczenia PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
