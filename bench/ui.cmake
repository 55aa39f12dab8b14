quillmere_add_benchmark(NAME ui_bench SOURCES ui_bench.cpp ui_child.cpp ui_child.h LIBS quillmere_ui)
