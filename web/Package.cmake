# Runs after the game links (cmake -P): fills the page and its offline keeper with this build's
# figures, and writes each file gzipped beside itself for servers that send precompressed files.
# -DSRC=web folder -DOUT=the site folder
# The page counts the downloads' progress in decoded bytes, which a gzipped reply's length is not.
file(SIZE ${OUT}/nubbo.wasm NUBBO_WASM_BYTES)
file(SIZE ${OUT}/nubbo.data NUBBO_DATA_BYTES)

# One version for the whole set: the offline copy is replaced as a whole or not at all.
set(fingerprint "")
foreach(f ${OUT}/nubbo.js ${OUT}/nubbo.wasm ${OUT}/nubbo.data ${SRC}/index.html ${SRC}/sw.js ${SRC}/manifest.webmanifest)
  file(SHA256 ${f} sum)
  string(APPEND fingerprint ${sum})
endforeach()
file(GLOB icons ${SRC}/icons/*.png)
foreach(f ${icons})
  file(SHA256 ${f} sum)
  string(APPEND fingerprint ${sum})
endforeach()
string(SHA256 version "${fingerprint}")
string(SUBSTRING ${version} 0 16 NUBBO_WEB_VERSION)

configure_file(${SRC}/index.html ${OUT}/index.html @ONLY)
configure_file(${SRC}/sw.js ${OUT}/sw.js @ONLY)
file(COPY ${SRC}/manifest.webmanifest DESTINATION ${OUT})
file(REMOVE_RECURSE ${OUT}/icons)
file(COPY ${SRC}/icons DESTINATION ${OUT})

foreach(f index.html sw.js manifest.webmanifest nubbo.js nubbo.wasm nubbo.data)
  execute_process(COMMAND gzip -9 -n -k -f ${OUT}/${f} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${f} failed")
  endif()
endforeach()
