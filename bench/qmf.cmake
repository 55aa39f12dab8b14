quillmere_add_benchmark(NAME qmf_bench SOURCES qmf_bench.cpp LIBS qmf_commands)
