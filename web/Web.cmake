# The browser build (emcmake, from scripts/web-build): the same engine, game and content
# sources as the desktop, with the few platform files of src/engine/platform/web/ and
# app/web/ in place of their desktop twins. The libraries come from scripts/web-deps
# (WEB_DEPS, its prefix); header-only libraries are the system's own.
set(WEB_DEPS "" CACHE PATH "the prefix scripts/web-deps printed")
if(NOT WEB_DEPS)
  message(FATAL_ERROR "set WEB_DEPS to the prefix of scripts/web-deps")
endif()

# The system's header-only libraries, seen without the rest of /usr/include.
set(WEB_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${WEB_HEADERS})
foreach(lib nlohmann glm stb)
  if(NOT EXISTS ${WEB_HEADERS}/${lib})
    file(CREATE_LINK /usr/include/${lib} ${WEB_HEADERS}/${lib} SYMBOLIC)
  endif()
endforeach()

# The coroutine support of its C++ library is the experimental one, and it lacks a few other
# C++20 parts: StdCompat.h fills them in for every file, so a source using them as the
# standard has them needs nothing more.
set(WEB_COMPILE -O2 -fexceptions -Wno-deprecated-experimental-coroutine
  -include ${CMAKE_SOURCE_DIR}/src/engine/platform/StdCompat.h)
set(PROJECT_WARNINGS -Wall -Wextra)

# Desktop files that have a browser twin, or no place in the browser.
set(WEB_DESKTOP_ONLY
  "/engine/platform/sdl/"
  "/engine/platform/Http\\.cpp$"
  "/engine/prefs/PrefsSyncer\\.cpp$"
)
file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS src/engine/*.cpp)
foreach(pattern ${WEB_DESKTOP_ONLY})
  list(FILTER ENGINE_SOURCES EXCLUDE REGEX "${pattern}")
endforeach()

add_library(engine STATIC ${ENGINE_SOURCES})
target_include_directories(engine PUBLIC src)
target_include_directories(engine SYSTEM PUBLIC ${WEB_HEADERS} ${WEB_HEADERS}/stb
  ${WEB_DEPS}/include ${WEB_DEPS}/include/SDL2 ${WEB_DEPS}/include/bullet)
target_compile_options(engine PRIVATE ${PROJECT_WARNINGS})
target_compile_options(engine PUBLIC ${WEB_COMPILE})
target_compile_definitions(engine PUBLIC GLM_ENABLE_EXPERIMENTAL
  ZELMORVANE_VERSION="${PROJECT_VERSION}")
# By their files: emscripten reads -lSDL2 and its kin as asking for its own ports, which it
# would download.
set(WEB_LIBRARIES)
foreach(lib SDL2_ttf freetype SDL2_mixer SDL2 BulletDynamics BulletCollision LinearMath sqlite3)
  list(APPEND WEB_LIBRARIES ${WEB_DEPS}/lib/lib${lib}.a)
endforeach()
target_link_libraries(engine PUBLIC ${WEB_LIBRARIES})

set(GAME_SOURCES)
foreach(dir ${GAME_DIRS})
  file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS src/${dir}/*.cpp)
  list(APPEND GAME_SOURCES ${dir_sources})
endforeach()
add_library(game STATIC ${GAME_SOURCES})
# clang 14 crashes splitting one of its coroutines at -O2.
set_source_files_properties(src/services/JAllCalls.cpp PROPERTIES COMPILE_OPTIONS -O1)
target_compile_options(game PRIVATE ${PROJECT_WARNINGS})
target_link_libraries(game PUBLIC engine)

file(GLOB APP_SOURCES CONFIGURE_DEPENDS app/*.cpp app/web/*.cpp)
list(FILTER APP_SOURCES EXCLUDE REGEX "/app/Windowed\\.cpp$")
add_executable(zelmorvane ${APP_SOURCES})
target_compile_options(zelmorvane PRIVATE ${PROJECT_WARNINGS})
target_include_directories(zelmorvane PRIVATE app)
target_link_libraries(zelmorvane PRIVATE game)
set_target_properties(zelmorvane PROPERTIES SUFFIX ".js")

target_link_options(zelmorvane PRIVATE -O2 -fexceptions
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728 -sFETCH=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_zelmorvane_report,_zelmorvane_locate
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS,IDBFS,ENV,addRunDependency,removeRunDependency
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 ${WEB_LINK_DEBUG}
  # JavaScript helpers SDL2's audio calls, which emscripten adds only for its own SDL2 port.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json
  --pre-js ${CMAKE_SOURCE_DIR}/web/pre.js
  "--preload-file=${CMAKE_SOURCE_DIR}/data@/data")
set_property(TARGET zelmorvane APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js)
