# Punching checks of a flat slab: 500 columns, each with its control
# contour, section properties, the envelope's six load rows and the
# reinforcement of its four elements.
if(TARGET varnel6_zelbet AND benchmark_FOUND)
  add_executable(bench_przebicie ${CMAKE_CURRENT_LIST_DIR}/przebicie_slupy.cpp)
  target_link_libraries(bench_przebicie PRIVATE varnel6_zelbet benchmark::benchmark)
  set_target_properties(bench_przebicie PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
