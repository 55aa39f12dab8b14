quillmere_add_benchmark(NAME styles_bench SOURCES styles_bench.cpp LIBS quillmere_styles)
add_dependencies(styles_bench qmf)
target_compile_definitions(styles_bench PRIVATE QMF_BINARY="$<TARGET_FILE:qmf>")
