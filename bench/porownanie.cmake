# Kalder6 against CalculiX (ccx, S4 elements, *STATIC and *FREQUENCY) on the
# simply supported square plates of 100 x 100, 200 x 200 and 400 x 400
# elements and the ten frequencies of the first: both programs run as
# processes in pairs, round after round, the minimum and median of each
# one's CPU, system and wall time and peak memory, the ratios of the best
# runs and of the median pair, every answer checked. ccx is a
# benchmark-only tool (Debian package calculix-ccx); without it Kalder6
# runs alone.
add_executable(bench_porownanie ${CMAKE_CURRENT_LIST_DIR}/porownanie_plyta.cpp)
target_link_libraries(bench_porownanie PRIVATE qd6_common)
target_compile_definitions(bench_porownanie PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work"
                                                    QD6_BIN_DIR="${QD6_BIN_DIR}")
set_target_properties(bench_porownanie PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_dependencies(bench_porownanie Kalder6)
