# RC design of plates: a 200 x 200 plate (40,000 elements) designed for all
# four layers over the PN-B envelope of 100 variants, and the growth of the
# time with elements x variants.
if(TARGET varnel6_zelbet_plyt AND benchmark_FOUND)
  add_executable(bench_zelbet_plyt ${CMAKE_CURRENT_LIST_DIR}/zelbet_plyt_plyta.cpp)
  target_link_libraries(bench_zelbet_plyt PRIVATE varnel6_zelbet_plyt benchmark::benchmark)
  target_compile_definitions(bench_zelbet_plyt PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
  set_target_properties(bench_zelbet_plyt PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
