# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a translation is not complete: lupdate, run over the program's sources into a copy of
# each catalogue, finds a text of the program the catalogue lacks (it comes as unfinished), a text
# the program no longer has (vanished, obsolete), or one left unfinished or empty.
#   cmake -DLUPDATE=lupdate -DSOURCES=sources.lst -DOPTIONS=a|b|c -DCATALOGUES=x.ts|y.ts
#         -DSCRATCH=folder -P check_translations.cmake
string(REPLACE "|" ";" options "${OPTIONS}")
string(REPLACE "|" ";" catalogues "${CATALOGUES}")
file(MAKE_DIRECTORY ${SCRATCH})
set(failed)
foreach(catalogue ${catalogues})
    get_filename_component(name ${catalogue} NAME)
    set(copy ${SCRATCH}/${name})
    file(COPY_FILE ${catalogue} ${copy})
    execute_process(COMMAND ${LUPDATE} ${options} @${SOURCES} -ts ${copy}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(SEND_ERROR "${name}: lupdate failed: ${output}")
        continue()
    endif()
    file(STRINGS ${copy} lines ENCODING UTF-8)
    set(source "")
    foreach(line IN LISTS lines)
        if(line MATCHES "<source>([^<]*)")
            set(source "${CMAKE_MATCH_1}")
        endif()
        if(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
            list(APPEND failed "${name}: ${CMAKE_MATCH_1}: ${source}")
        elseif(line MATCHES "<translation></translation>|<numerusform></numerusform>")
            list(APPEND failed "${name}: empty: ${source}")
        endif()
    endforeach()
endforeach()
if(failed)
    list(JOIN failed "\n" failed)
    message(FATAL_ERROR "Translations not complete:\n${failed}")
endif()
message(STATUS "Every translation has every text of the program, and no other")
