# Run by cpack once the packages' files are staged. The game's debug information goes to
# palmora.debug beside the packages; the packaged game is stripped and keeps a link to that
# file (its name and checksum), which debuggers follow from /usr/lib/debug/usr/games/ or by
# the build id the file shares with the game.
set(game ${CPACK_TEMPORARY_DIRECTORY}/${CPACK_PALMORA_GAME})
set(debug ${CPACK_PACKAGE_DIRECTORY}/palmora.debug)
execute_process(COMMAND ${CPACK_PALMORA_OBJCOPY} --only-keep-debug --compress-debug-sections
                        ${game} ${debug} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CPACK_PALMORA_STRIP} --remove-section=.comment --remove-section=.note
                        ${game} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CPACK_PALMORA_OBJCOPY} --add-gnu-debuglink=${debug} ${game}
                COMMAND_ERROR_IS_FATAL ANY)
