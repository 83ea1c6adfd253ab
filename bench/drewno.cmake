# Timber design: the check of every place of 2,000 timber bars (two ends and
# five points each) over the PN-B envelope of 100 variants.
if(TARGET varnel6_drewno AND benchmark_FOUND)
  add_executable(bench_drewno ${CMAKE_CURRENT_LIST_DIR}/drewno_nosnosc.cpp)
  target_link_libraries(bench_drewno PRIVATE varnel6_drewno benchmark::benchmark)
  target_compile_definitions(bench_drewno PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
  set_target_properties(bench_drewno PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
