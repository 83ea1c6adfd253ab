# Meshing a large slab through the rectangle region of a new model.
add_executable(bench_siatka ${CMAKE_CURRENT_LIST_DIR}/siatka_prostokata.cpp)
target_link_libraries(bench_siatka PRIVATE tobrin6_siatka benchmark::benchmark)
target_compile_definitions(bench_siatka PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
set_target_properties(bench_siatka PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

# A 100,000-element cylinder made by the cylinder generator and written.
add_executable(bench_siatka_walca ${CMAKE_CURRENT_LIST_DIR}/siatka_walca.cpp)
target_link_libraries(bench_siatka_walca PRIVATE tobrin6_siatka benchmark::benchmark)
target_compile_definitions(bench_siatka_walca PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
set_target_properties(bench_siatka_walca PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
