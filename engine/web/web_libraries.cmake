# The browser build's libraries: built from Debian's sources by scripts/web-libs
# into GYMTAP_WEB_PREFIX, and offered under the same target names the desktop
# build gets from pkg-config, so the layers' CMake files stay as they are.
# Emscripten's own ports (-sUSE_SDL=2, -lSDL2) are never used: they download.
if(NOT GYMTAP_WEB_PREFIX OR NOT EXISTS "${GYMTAP_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "GYMTAP_WEB needs GYMTAP_WEB_PREFIX: the folder scripts/web-libs built (run scripts/web)")
endif()

# Threads everywhere: the game loads content, rasterises pictures and runs the
# advert worker beside the frame loop. Every object shares memory, so every
# object is built for it.
add_compile_options(-pthread -fexceptions -include ${CMAKE_SOURCE_DIR}/engine/web/cxx20_compat.h)
add_link_options(-pthread -fexceptions)

set(web_lib ${GYMTAP_WEB_PREFIX}/lib)
set(web_include ${GYMTAP_WEB_PREFIX}/include)
# gymtap_web_library(NAME [INCLUDE dir...] [LINK file...])
function(gymtap_web_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDE;LINK")
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_property(TARGET ${name} PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${arg_INCLUDE})
  set_property(TARGET ${name} PROPERTY INTERFACE_LINK_LIBRARIES ${arg_LINK})
endfunction()

gymtap_web_library(Threads::Threads LINK -pthread)
# nlohmann/json is headers only: Debian's copy serves, by itself (all of /usr/include would not).
set(GYMTAP_WEB_JSON_INCLUDE /usr/include CACHE PATH "The folder holding nlohmann/json.hpp")
file(COPY ${GYMTAP_WEB_JSON_INCLUDE}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/json-include)
gymtap_web_library(nlohmann_json::nlohmann_json INCLUDE ${CMAKE_BINARY_DIR}/json-include)
gymtap_web_library(PkgConfig::SQLITE3 INCLUDE ${web_include}
                   LINK ${web_lib}/libsqlite3.a)
# SDL2 with its image and text libraries, as the desktop's pkg-config gives them;
# by full path, since -lSDL2 would mean emscripten's port.
gymtap_web_library(PkgConfig::SDL2 INCLUDE ${web_include}/SDL2 ${web_include}
                   LINK
                   ${web_lib}/libSDL2_image.a ${web_lib}/libSDL2_ttf.a ${web_lib}/libfreetype.a ${web_lib}/libz.a ${web_lib}/libSDL2.a)
# The mixer is linked in: the browser loads no libraries at run time.
gymtap_web_library(PkgConfig::SDL2_MIXER INCLUDE ${web_include}/SDL2
                   LINK ${web_lib}/libSDL2_mixer.a ${web_lib}/libSDL2.a)
set(SDL2_MIXER_INCLUDE_DIRS ${web_include}/SDL2)
