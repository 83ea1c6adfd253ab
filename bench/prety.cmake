# A space frame of about 20,000 bars through the bar element stage, the
# loads, the band assembly and solution and the result files.
add_executable(bench_prety ${CMAKE_CURRENT_LIST_DIR}/prety_rama.cpp)
target_link_libraries(bench_prety PRIVATE kalder6_prety benchmark::benchmark)
target_compile_definitions(bench_prety PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
set_target_properties(bench_prety PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
