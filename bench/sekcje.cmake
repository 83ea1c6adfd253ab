# Section program: the rebuild of a catalogue profile (lookup, integrals and
# the plastic-axis search) and of a 36-corner tube, the work done on every
# change of a dimension.
add_executable(sekcje_bench ${CMAKE_CURRENT_SOURCE_DIR}/sekcje_bench.cpp)
target_link_libraries(sekcje_bench PRIVATE sekvio6_lib benchmark::benchmark)
target_compile_definitions(sekcje_bench PRIVATE QD6_BIN_DIR="${QD6_BIN_DIR}")
add_dependencies(sekcje_bench sekvio6_profile)
