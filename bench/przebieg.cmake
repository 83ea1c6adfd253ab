# The solver program end to end: Kalder6 started headless on a space frame
# of about 20,000 bars, "Licz" clicked by a script, until the results
# program is started.
add_executable(bench_przebieg ${CMAKE_CURRENT_LIST_DIR}/przebieg_program.cpp)
target_link_libraries(bench_przebieg PRIVATE qd6_common benchmark::benchmark)
target_compile_definitions(bench_przebieg PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work"
                                                  QD6_BIN_DIR="${QD6_BIN_DIR}")
set_target_properties(bench_przebieg PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_dependencies(bench_przebieg Kalder6)
