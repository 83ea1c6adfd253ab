# Simply supported square plates of 100 x 100 and 200 x 200 four-node
# elements under uniform pressure through the plate element stage, the
# pressure loads, the band assembly and solution and the result files.
add_executable(bench_plaskie ${CMAKE_CURRENT_LIST_DIR}/plaskie_plyta.cpp)
target_link_libraries(bench_plaskie PRIVATE kalder6_plaskie benchmark::benchmark)
target_compile_definitions(bench_plaskie PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
set_target_properties(bench_plaskie PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
