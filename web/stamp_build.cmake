# Writes the site's service worker with the build's name in it: a digest of
# everything the site serves, so any change makes browsers fetch the new build.
# cmake -DSITE=... -DSOURCE=web/service-worker.js -P stamp_build.cmake
set(files index.html page.css page.js save-buttons.js manifest.webmanifest icon-192.png icon-512.png
          gymtap.js gymtap.wasm gymtap.worker.js gymtap.data)
set(all "")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND all "${file}=${digest};")
endforeach()
string(SHA256 build "${all}")
string(SUBSTRING ${build} 0 16 build)
file(READ ${SOURCE} worker)
string(REPLACE "@GYMTAP_BUILD@" ${build} worker "${worker}")
file(WRITE ${SITE}/service-worker.js.part "${worker}")
file(RENAME ${SITE}/service-worker.js.part ${SITE}/service-worker.js)
