# velnora_content_area(): call it from a folder under content/ that holds manifest.json and its SVG
# sources. The area is built when the manifest, any SVG of the folder or the tool changes.
# After every area is known, one step checks the content across areas and draws the contact sheets.

function(velnora_content_area)
  set(manifest ${CMAKE_CURRENT_SOURCE_DIR}/manifest.json)
  file(READ ${manifest} text)
  string(JSON area GET ${text} area)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifest})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.svg)
  set(index ${VELNORA_ASSETS_DIR}/index/${area}.json)
  add_custom_command(OUTPUT ${index}
    COMMAND velnora_content_build area ${manifest} ${VELNORA_ASSETS_DIR}
    DEPENDS velnora_content_build ${manifest} ${sources}
    COMMENT "Building content area ${area}"
    VERBATIM)
  add_custom_target(velnora_content_${area} DEPENDS ${index})
  add_dependencies(velnora_content velnora_content_${area})
  set_property(GLOBAL APPEND PROPERTY VELNORA_CONTENT_AREAS velnora_content_${area})
  get_property(deferred GLOBAL PROPERTY VELNORA_CONTENT_FINISH_DEFERRED)
  if(NOT deferred)
    set_property(GLOBAL PROPERTY VELNORA_CONTENT_FINISH_DEFERRED TRUE)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR}/content CALL velnora_content_finish)
  endif()
endfunction()

# Runs every build; the tool itself skips the contact sheets when no index or catalogue changed.
function(velnora_content_finish)
  get_property(areas GLOBAL PROPERTY VELNORA_CONTENT_AREAS)
  add_custom_target(velnora_content_check ALL
    COMMAND velnora_content_build check ${VELNORA_ASSETS_DIR}
    COMMAND velnora_content_build contact ${VELNORA_ASSETS_DIR} ${PROJECT_BINARY_DIR}/contact
    COMMENT "Checking content across areas"
    VERBATIM)
  add_dependencies(velnora_content_check ${areas})
  add_dependencies(velnora_content velnora_content_check)
endfunction()
