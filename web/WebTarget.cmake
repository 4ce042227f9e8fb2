# The browser's build of the game (scripts/build-web.sh): nubbo.js, nubbo.wasm and nubbo.data
# (the assets, preloaded into the virtual file system) beside the hand-written page.
set(NUBBO_WEB_OUT ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the page and its files go")
set(web_assets ${CMAKE_BINARY_DIR}/web-assets)

# The shipped assets and fonts, but only the glyphs of the CJK fallback font that the game's
# texts use: the whole font alone is 5 MB.
file(GLOB_RECURSE shipped_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(OUTPUT ${web_assets}.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${web_assets}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${web_assets}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_assets}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
          /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf ${web_assets}/fonts/
  COMMAND sh ${CMAKE_SOURCE_DIR}/web/subset-font.sh /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
          ${web_assets}/StreamingAssets/Localizations ${web_assets}/fonts/wqy-microhei.ttc
  COMMAND ${CMAKE_COMMAND} -E touch ${web_assets}.stamp
  DEPENDS ${shipped_assets} ${CMAKE_SOURCE_DIR}/web/subset-font.sh
  VERBATIM)
add_custom_target(nubbo_web_assets DEPENDS ${web_assets}.stamp)
add_dependencies(nubbo nubbo_web_assets)

set_target_properties(nubbo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${NUBBO_WEB_OUT} SUFFIX ".js"
  LINK_DEPENDS "${web_assets}.stamp;${CMAKE_SOURCE_DIR}/web/pre.js")
target_link_options(nubbo PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_nubbo_report -sEXPORTED_RUNTIME_METHODS=ccall,FS
  # SDL's audio in the browser resumes its context on the first touch through this.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.json
  --pre-js ${CMAKE_SOURCE_DIR}/web/pre.js
  --preload-file ${web_assets}@/assets)

# The page and its offline keeper, next to the script.
add_custom_target(nubbo_web_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/sw.js
          ${NUBBO_WEB_OUT}/
  VERBATIM)

# The shims' own check, run under node by web/test/shims.test.mjs.
add_executable(web_shims_test ${CMAKE_SOURCE_DIR}/web/test/shims_test.cpp)
target_link_libraries(web_shims_test PRIVATE engine_core)
target_link_options(web_shims_test PRIVATE -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0)
