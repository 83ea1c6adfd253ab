# Writing and reading a large model through the editor's model store.
add_executable(bench_model_store ${CMAKE_CURRENT_LIST_DIR}/model_store.cpp)
target_link_libraries(bench_model_store PRIVATE tobrin6_lib benchmark::benchmark)
target_compile_definitions(bench_model_store PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
set_target_properties(bench_model_store PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
