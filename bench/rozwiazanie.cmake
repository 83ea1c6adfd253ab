# The run sequence of Kalder6 on the large plates and the 20,000-bar space
# frame, stage by stage (elements, assembly, factorisation, solution and
# refinement, results), on the sparse and the band path, one thread or more.
if(TARGET kalder6_przebieg)
  add_executable(bench_rozwiazanie ${CMAKE_CURRENT_LIST_DIR}/rozwiazanie_etapy.cpp)
  target_link_libraries(bench_rozwiazanie PRIVATE kalder6_przebieg)
  target_compile_definitions(bench_rozwiazanie PRIVATE QD6_BENCH_WORK_DIR="${CMAKE_BINARY_DIR}/bench-work")
  set_target_properties(bench_rozwiazanie PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
# What fresh memory costs the machine the solver runs on (page faults and
# cleared pages, and a host that takes free memory back after a while).
add_executable(bench_pamiec_swieza ${CMAKE_CURRENT_LIST_DIR}/pamiec_swieza.cpp)
set_target_properties(bench_pamiec_swieza PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
