# Moving loads: the cases of a vehicle of 80 forces driven over a bridge of
# 1,000 bars.
add_executable(bench_ruchome ${CMAKE_CURRENT_LIST_DIR}/ruchome_most.cpp)
target_link_libraries(bench_ruchome PRIVATE tobrin6_obciazenia benchmark::benchmark)
target_compile_definitions(bench_ruchome PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
set_target_properties(bench_ruchome PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
