# Flags every target of the project shares: warnings, strict Qt string handling, sanitizers.
add_library(quillmere_common_flags INTERFACE)
target_compile_options(quillmere_common_flags INTERFACE -Wall -Wextra -Wpedantic)
if(QUILLMERE_WERROR)
  target_compile_options(quillmere_common_flags INTERFACE -Werror)
endif()
target_compile_definitions(quillmere_common_flags INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_FOREACH
  $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)

if(QUILLMERE_SANITIZE)
  set(_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(quillmere_common_flags INTERFACE ${_sanitizers})
  target_link_options(quillmere_common_flags INTERFACE ${_sanitizers})
endif()
