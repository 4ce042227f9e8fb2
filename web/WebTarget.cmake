# The browser's build of the game (scripts/build-web.sh): nubbo.js, nubbo.wasm and nubbo.data
# (the assets, preloaded into the virtual file system) beside the hand-written page.
set(NUBBO_WEB_OUT ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the page and its files go")
set(web_assets ${CMAKE_BINARY_DIR}/web-assets)
# The sound set, made on the host and encoded small (scripts/build-web.sh).
set(NUBBO_WEB_SOUNDS "" CACHE PATH "The game's sounds for the browser")
if(NOT IS_DIRECTORY "${NUBBO_WEB_SOUNDS}")
  message(FATAL_ERROR "NUBBO_WEB_SOUNDS names no folder of sounds: build with scripts/build-web.sh")
endif()
file(GLOB web_sounds CONFIGURE_DEPENDS ${NUBBO_WEB_SOUNDS}/*)

# The shipped assets and fonts, but only the glyphs of the fonts that the game's texts use: the
# CJK fallback font alone is 5 MB, the two Latin ones 1.4 MB.
file(GLOB_RECURSE shipped_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(OUTPUT ${web_assets}.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${web_assets}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${web_assets}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${NUBBO_WEB_SOUNDS} ${web_assets}/sounds
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_assets}/fonts
  COMMAND sh ${CMAKE_SOURCE_DIR}/web/subset-font.sh /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
          ${web_assets}/StreamingAssets/Localizations ${web_assets}/fonts/DejaVuSans.ttf
  COMMAND sh ${CMAKE_SOURCE_DIR}/web/subset-font.sh /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
          ${web_assets}/StreamingAssets/Localizations ${web_assets}/fonts/DejaVuSans-Bold.ttf
  COMMAND sh ${CMAKE_SOURCE_DIR}/web/subset-font.sh /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
          ${web_assets}/StreamingAssets/Localizations ${web_assets}/fonts/wqy-microhei.ttc
  COMMAND ${CMAKE_COMMAND} -E touch ${web_assets}.stamp
  DEPENDS ${shipped_assets} ${web_sounds} ${CMAKE_SOURCE_DIR}/web/subset-font.sh
  VERBATIM)
add_custom_target(nubbo_web_assets DEPENDS ${web_assets}.stamp)
add_dependencies(nubbo nubbo_web_assets)

set_target_properties(nubbo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${NUBBO_WEB_OUT} SUFFIX ".js"
  LINK_DEPENDS "${web_assets}.stamp;${CMAKE_SOURCE_DIR}/web/pre.js;${CMAKE_SOURCE_DIR}/web/library_audio.js")
target_link_options(nubbo PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_nubbo_report,_nubbo_set_paused -sEXPORTED_RUNTIME_METHODS=ccall,FS
  # SDL's audio in the browser resumes its context on a tap through this (ours).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.json
  --js-library ${CMAKE_SOURCE_DIR}/web/library_audio.js
  --pre-js ${CMAKE_SOURCE_DIR}/web/pre.js
  --preload-file ${web_assets}@/assets)

# The page, its offline keeper, the install manifest and icons, next to the script; filled in
# and gzipped after each link.
set(web_page ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/sw.js
    ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest ${CMAKE_SOURCE_DIR}/web/Package.cmake)
file(GLOB web_icons CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/icons/*.png)
add_custom_command(OUTPUT ${NUBBO_WEB_OUT}/sw.js.gz
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/web -DOUT=${NUBBO_WEB_OUT} -P ${CMAKE_SOURCE_DIR}/web/Package.cmake
  DEPENDS nubbo ${web_page} ${web_icons}
  VERBATIM)
add_custom_target(nubbo_web_page ALL DEPENDS ${NUBBO_WEB_OUT}/sw.js.gz)

# The shims' own check, run under node by web/test/shims.test.mjs.
add_executable(web_shims_test ${CMAKE_SOURCE_DIR}/web/test/shims_test.cpp)
target_link_libraries(web_shims_test PRIVATE engine_core)
target_link_options(web_shims_test PRIVATE -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0)
