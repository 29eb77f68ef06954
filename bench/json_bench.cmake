# The JSON reader's benchmark, a part of smb3_bench (included by bench/CMakeLists.txt).
target_sources(smb3_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR}/json_bench.cpp)
target_link_libraries(smb3_bench PRIVATE smb3_textio)
