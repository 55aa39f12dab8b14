quillmere_add_benchmark(NAME interchange_bench SOURCES interchange_bench.cpp
  LIBS quillmere_interchange)
