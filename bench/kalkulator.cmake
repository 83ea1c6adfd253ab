# Benchmarks of the RC member calculator's windows: the results picture and
# the read-out of a picked section.
if(TARGET benchmark::benchmark AND TARGET varnel6_kalkulator)
  add_executable(kalkulator_bench ${CMAKE_CURRENT_LIST_DIR}/kalkulator_rysunek.cpp)
  target_link_libraries(kalkulator_bench PRIVATE varnel6_kalkulator benchmark::benchmark)
  set_target_properties(kalkulator_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
