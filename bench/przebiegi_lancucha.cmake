# Courses along a chain of bars: 50 loaded bars of one beam line over 100
# variants, the envelope and one variant, with the extremes inside the bars.
add_executable(bench_przebiegi_lancucha ${CMAKE_CURRENT_LIST_DIR}/przebiegi_lancucha.cpp)
target_link_libraries(bench_przebiegi_lancucha PRIVATE varnel6_lib benchmark::benchmark)
target_compile_definitions(bench_przebiegi_lancucha PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
set_target_properties(bench_przebiegi_lancucha PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
