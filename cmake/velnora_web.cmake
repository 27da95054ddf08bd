# The browser build (Emscripten). Emscripten's ports download their sources, so none is used: the web
# backend sits on the browser's own APIs, and the two header-only C/C++ libraries the build needs
# (nlohmann-json and stb) come from the host's Debian packages through a folder that holds only them,
# so no host C library header reaches the browser build.
find_path(VELNORA_HOST_JSON nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_path(VELNORA_HOST_STB stb/stb_image.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
file(CREATE_LINK ${VELNORA_HOST_JSON}/nlohmann ${host_headers}/nlohmann SYMBOLIC)
file(CREATE_LINK ${VELNORA_HOST_STB}/stb ${host_headers}/stb SYMBOLIC)
add_library(velnora_host_headers INTERFACE)
target_include_directories(velnora_host_headers SYSTEM INTERFACE ${host_headers})
add_library(nlohmann_json::nlohmann_json ALIAS velnora_host_headers)

# Threads: the GIF encoder, the doll picture's readers and the engine's worker run on Web Workers that
# share the module's memory, so no encoding holds up a frame. Shared memory needs the page cross-origin
# isolated (the headers of tools/web/serve.py and of the service worker) and a fixed ceiling.
add_compile_options(-pthread)
add_link_options(-pthread -sMAXIMUM_MEMORY=1GB)

add_subdirectory(src)
add_subdirectory(tests/web)
