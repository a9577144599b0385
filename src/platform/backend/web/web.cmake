# The page: the engine and the game compiled to WebAssembly with Debian's Emscripten, talking to
# the browser through our own JavaScript libraries (wizzle_library.js, wizzle_events.js,
# wizzle_services.js). Included by the top CMakeLists.txt when configured with emcmake
# (scripts/web does that); the desktop's libraries are not looked for here. What the browser
# answers in their place (ICU's breaks and time format, libthai's words, XML parsing,
# storage) lives beside this file, so the engine's sources build unchanged.
set(WEB_DIR ${CMAKE_SOURCE_DIR}/src/platform/backend/web)

file(GLOB_RECURSE WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
list(FILTER WEB_PLATFORM_SOURCES EXCLUDE REGEX "/src/platform/backend/(sdl|headless)/")
# SQLite has no web build here; the browser's storage keeps the store (web_prefs_store.cpp).
list(FILTER WEB_PLATFORM_SOURCES EXCLUDE REGEX "/src/platform/services/prefs_store\\.cpp$")

include(${CMAKE_SOURCE_DIR}/cmake/game_sources.cmake)

# Threads: the scene loader reads in the background and layouts are parsed side by side, as on
# the desktop; the page is served cross-origin isolated (scripts/web) so workers share memory.
# A thread the page's own thread waits for must come from the pool of workers started with the
# page (a new worker would need that thread free to start): the pool covers WorkerPool's threads
# (at most 8, kept for the page, which read a layout's includes side by side) and the loader's
# thread, with room to spare.
set(WEB_COMPILE_OPTIONS -pthread -fexceptions)
set(WEB_INCLUDES ${WEB_DIR}/compat)

add_library(wizzle_web_engine STATIC ${WEB_PLATFORM_SOURCES})
target_include_directories(wizzle_web_engine SYSTEM BEFORE PUBLIC ${WEB_INCLUDES})
target_include_directories(wizzle_web_engine PUBLIC src ${CMAKE_BINARY_DIR}/generated)
# nlohmann-json is headers only: the Debian package's headers build for any target, seen
# through a folder of their own so the host's C library headers stay out of the web build.
find_path(NLOHMANN_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/system)
file(CREATE_LINK ${NLOHMANN_JSON_INCLUDE}/nlohmann ${CMAKE_BINARY_DIR}/system/nlohmann SYMBOLIC)
target_include_directories(wizzle_web_engine SYSTEM PUBLIC ${CMAKE_BINARY_DIR}/system)
target_compile_options(wizzle_web_engine PUBLIC ${WEB_COMPILE_OPTIONS}
  "SHELL:-include ${WEB_DIR}/compat/web_compat.h")
# The content is packed into the page's file system at /wizzle/content.
target_compile_definitions(wizzle_web_engine PUBLIC WIZZLE_SOURCE_DIR="/wizzle")
set_property(SOURCE src/platform/services/resources.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS WIZZLE_DATA_FROM_BIN="../share/wizzle")

add_library(wizzle_web_game STATIC ${GAME_SOURCES} src/app/game_composition.cpp)
target_link_libraries(wizzle_web_game PUBLIC wizzle_web_engine)

add_executable(wizzle src/app/web_main.cpp)
target_link_libraries(wizzle PRIVATE wizzle_web_game)
set(WEB_LIBRARIES ${WEB_DIR}/wizzle_library.js ${WEB_DIR}/wizzle_events.js ${WEB_DIR}/wizzle_services.js)
set_target_properties(wizzle PROPERTIES SUFFIX ".js" LINK_DEPENDS "${WEB_LIBRARIES}")
target_link_options(wizzle PRIVATE -pthread -fexceptions
  "SHELL:--js-library ${WEB_DIR}/wizzle_library.js"
  "SHELL:--js-library ${WEB_DIR}/wizzle_events.js"
  "SHELL:--js-library ${WEB_DIR}/wizzle_services.js"
  "SHELL:-s PTHREAD_POOL_SIZE=20"
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=134217728"
  "SHELL:-s MODULARIZE=0"
  "SHELL:-s EXIT_RUNTIME=0"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString','stringToUTF8','lengthBytesUTF8','FS']"
  "SHELL:-s EXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/wizzle/content")

# Beside the page: the page itself, the fonts its text is set in, and the sprite artwork the
# browser draws from the same paths the sprite table names.
set(WEB_FONTS
  /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
  /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf
  /usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf
  /usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf)
# The sprite table finds a Twemoji picture by its file, and the browser fetches the picture
# itself: the page's file system gets an empty stand-in for each, from this list, rather than
# 17 MB of pictures it never reads.
file(GLOB TWEMOJI_FILES RELATIVE ${CMAKE_SOURCE_DIR}/node_modules/@twemoji/svg
  ${CMAKE_SOURCE_DIR}/node_modules/@twemoji/svg/*.svg)
list(JOIN TWEMOJI_FILES "\n" TWEMOJI_LIST)
file(WRITE ${CMAKE_BINARY_DIR}/twemoji-files.txt "${TWEMOJI_LIST}\n")

add_custom_command(TARGET wizzle POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${WEB_DIR}/index.html ${CMAKE_BINARY_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${WEB_FONTS} ${CMAKE_BINARY_DIR}/fonts/
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/node_modules/@twemoji/svg
    ${CMAKE_BINARY_DIR}/node_modules/@twemoji/svg
  # The play scripts, for the page's `play` parameter.
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/tests/plays ${CMAKE_BINARY_DIR}/tests/plays
  VERBATIM)

# The yardstick of tests/bench/web/startup.mjs: the smallest page that draws a line of text.
add_executable(bare_page ${CMAKE_SOURCE_DIR}/tests/bench/web/bare_page.cpp)
set_target_properties(bare_page PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_custom_command(TARGET bare_page POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/tests/bench/web/bare_page.html
    ${CMAKE_BINARY_DIR}/bench/index.html
  VERBATIM)
