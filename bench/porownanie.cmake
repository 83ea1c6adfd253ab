# Kalder6 against CalculiX (ccx, S4 elements, *STATIC) on the simply
# supported square plates of 100 x 100, 200 x 200 and 400 x 400 elements:
# both programs run as processes on the same machine in one run, wall time
# and peak memory of each (Kalder6 also with more threads), their ratios and
# the centre deflections. ccx is a
# benchmark-only tool (Debian package calculix-ccx); without it the ccx
# runs are reported as skipped.
add_executable(bench_porownanie ${CMAKE_CURRENT_LIST_DIR}/porownanie_plyta.cpp)
target_link_libraries(bench_porownanie PRIVATE qd6_common benchmark::benchmark)
target_compile_definitions(bench_porownanie PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work"
                                                    QD6_BIN_DIR="${QD6_BIN_DIR}")
set_target_properties(bench_porownanie PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_dependencies(bench_porownanie Kalder6)
