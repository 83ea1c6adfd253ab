# Beam places in a plate: 50 T-beam strips of a 200 x 200 plate designed to
# PN-EN over the automatic envelope of 10 variants.
if(TARGET varnel6_lib AND benchmark_FOUND)
  add_executable(bench_belki_w_plycie ${CMAKE_CURRENT_LIST_DIR}/belki_w_plycie_plyta.cpp)
  target_link_libraries(bench_belki_w_plycie PRIVATE varnel6_lib benchmark::benchmark)
  target_compile_definitions(bench_belki_w_plycie PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
  set_target_properties(bench_belki_w_plycie PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
