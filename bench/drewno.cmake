# Timber design: the check of every place of 2,000 timber bars (two ends and
# five points each) over the PN-B envelope of 100 variants.
add_executable(bench_drewno ${CMAKE_CURRENT_LIST_DIR}/drewno_nosnosc.cpp)
target_link_libraries(bench_drewno PRIVATE varnel6_drewno benchmark::benchmark)
target_compile_definitions(bench_drewno PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
