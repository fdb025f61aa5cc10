# SPDX-License-Identifier: MIT
# Runs lupdate, as the update_translations target does, on a copy of each
# file of translations/, and fails where it would change one: a text marked
# in src/ that the file lacks, or one it holds that is no longer marked;
# and where a file holds a translation still unfinished, or is not among
# the languages built in.
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -DOPTIONS=... \
#         -DLANGUAGES=... -P this
cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
list(SORT sources)
file(WRITE ${WORK_DIR}/sources.lst "")
foreach(source IN LISTS sources)
    file(APPEND ${WORK_DIR}/sources.lst "${source}\n")
endforeach()
file(GLOB translations ${SOURCE_DIR}/translations/velmora_*.ts)
set(faults "")
foreach(translation IN LISTS translations)
    get_filename_component(name ${translation} NAME)
    string(REGEX REPLACE "^velmora_(.*)\\.ts$" "\\1" language ${name})
    if(NOT language IN_LIST LANGUAGES)
        string(APPEND faults "translations/${name} is not among VELMORA_LANGUAGES (${LANGUAGES}); ")
    endif()
    configure_file(${translation} ${WORK_DIR}/${name} COPYONLY)
    execute_process(
        COMMAND ${LUPDATE} -silent ${OPTIONS} @${WORK_DIR}/sources.lst -ts ${WORK_DIR}/${name}
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${translation} ${WORK_DIR}/${name}
        RESULT_VARIABLE differs)
    if(differs)
        execute_process(COMMAND diff -u ${translation} ${WORK_DIR}/${name})
        string(APPEND faults "translations/${name} does not hold the texts marked in src/ "
            "(the lines above are lupdate's changes); ")
    endif()
    file(STRINGS ${translation} unfinished REGEX "type=\"unfinished\"")
    list(LENGTH unfinished count)
    if(count GREATER 0)
        string(APPEND faults "translations/${name} has ${count} unfinished translations; ")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "${faults}")
endif()
