# Envelopes of the results program: bar forces of 10,000 bars at 5 points
# each and plane-element results of 40,000 elements over 100 variants.
add_executable(bench_wyniki ${CMAKE_CURRENT_LIST_DIR}/wyniki_obwiednia.cpp)
target_link_libraries(bench_wyniki PRIVATE varnel6_lib benchmark::benchmark)
target_compile_definitions(bench_wyniki PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
set_target_properties(bench_wyniki PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
