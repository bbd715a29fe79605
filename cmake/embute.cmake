# vh_embute_pasta(ALVO PASTA PREFIXO SIMBOLO): every file under PASTA (dot-files left out) goes
# into one GResource bundle under PREFIX, built into read-only data with .incbin as SIMBOLO_inicio
# and SIMBOLO_fim. The result is the OBJECT library ALVO. The file list is globbed, so new files
# join without edits, and the bundle is rebuilt when any of them changes.
find_program(GLIB_COMPILE_RESOURCES glib-compile-resources REQUIRED)
set(VH_EMBUTE_MODELO ${CMAKE_CURRENT_LIST_DIR}/embutido.cpp.in)

function(vh_embute_pasta alvo pasta prefixo simbolo)
  file(GLOB_RECURSE arquivos CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE ${pasta} ${pasta}/*)
  list(FILTER arquivos EXCLUDE REGEX "(^|/)\\.")
  list(SORT arquivos)

  set(xml "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gresources>\n  <gresource prefix=\"${prefixo}\">\n")
  set(dependencias "")
  foreach(arquivo IN LISTS arquivos)
    list(APPEND dependencias ${pasta}/${arquivo})
    string(REPLACE "&" "&amp;" arquivo "${arquivo}")
    string(REPLACE "<" "&lt;" arquivo "${arquivo}")
    string(REPLACE ">" "&gt;" arquivo "${arquivo}")
    string(APPEND xml "    <file>${arquivo}</file>\n")
  endforeach()
  string(APPEND xml "  </gresource>\n</gresources>\n")
  # Rewritten only when the list changes, so an unchanged list does not rebuild the bundle.
  set(lista ${CMAKE_CURRENT_BINARY_DIR}/${alvo}.gresource.xml)
  file(CONFIGURE OUTPUT ${lista} CONTENT "${xml}")

  set(VH_GRESOURCE ${CMAKE_CURRENT_BINARY_DIR}/${alvo}.gresource)
  set(VH_SIMBOLO ${simbolo})
  add_custom_command(
    OUTPUT ${VH_GRESOURCE}
    COMMAND ${GLIB_COMPILE_RESOURCES} --sourcedir=${pasta} --target=${VH_GRESOURCE} ${lista}
    DEPENDS ${lista} ${dependencias}
    COMMENT "Bundling ${pasta}"
    VERBATIM)
  set(fonte ${CMAKE_CURRENT_BINARY_DIR}/${alvo}.cpp)
  configure_file(${VH_EMBUTE_MODELO} ${fonte} @ONLY)
  set_source_files_properties(${fonte} PROPERTIES OBJECT_DEPENDS ${VH_GRESOURCE})
  add_library(${alvo} OBJECT ${fonte} ${VH_GRESOURCE})
  # ccache cannot see the bundle the assembler includes, so this one object is built without it.
  set_target_properties(${alvo} PROPERTIES CXX_COMPILER_LAUNCHER "")
endfunction()
