# Benchmarks of the RC member calculator's windows: the results picture and
# the read-out of a picked section.
add_executable(kalkulator_bench ${CMAKE_CURRENT_LIST_DIR}/kalkulator_rysunek.cpp)
target_link_libraries(kalkulator_bench PRIVATE varnel6_kalkulator benchmark::benchmark)
