# Benchmarks of the RC member calculator core: the section analysis and a
# whole beam run through libStrakon.so.
add_executable(strakon_bench ${CMAKE_CURRENT_LIST_DIR}/strakon_obliczenia.cpp)
target_link_libraries(strakon_bench PRIVATE varnel6_zelbet benchmark::benchmark)
target_compile_definitions(strakon_bench PRIVATE QD6_BIN_DIR="${QD6_BIN_DIR}")
set_target_properties(strakon_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_dependencies(strakon_bench Strakon)
