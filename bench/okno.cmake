# The editor's sketch: fitting the view and drawing a large frame model on a
# picture, as every command of the editor repaints the whole sketch.
add_executable(bench_okno ${CMAKE_CURRENT_LIST_DIR}/okno_szkic.cpp)
target_link_libraries(bench_okno PRIVATE tobrin6_okno benchmark::benchmark)
set_target_properties(bench_okno PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
