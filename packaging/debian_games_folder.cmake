# Run by CPack on the staged files before it packs them: Debian's games live in
# /usr/games, not /usr/bin.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/gymtap")
foreach(program ${programs})
  get_filename_component(bin ${program} DIRECTORY)
  get_filename_component(prefix ${bin} DIRECTORY)
  file(MAKE_DIRECTORY ${prefix}/games)
  file(RENAME ${program} ${prefix}/games/gymtap)
  file(REMOVE ${bin})
endforeach()
if(NOT programs)
  message(FATAL_ERROR "no bin/gymtap under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
