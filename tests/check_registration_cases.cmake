# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# The registration check's own cases: each a listing of ctest entries that run the Qt Test
# program PROGRAM, and whether check_registration.cmake must pass or fail over it.
# cmake -DPROGRAM=<program> -DWORK=<folder> -P check_registration_cases.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/qt_test_functions.cmake)
qt_test_functions(${PROGRAM} functions)
list(LENGTH functions count)
if(count LESS 2)
    message(FATAL_ERROR "${PROGRAM} needs two test functions or more for these cases")
endif()
set(allButLast ${functions})
list(POP_BACK allButLast last)

set(failures)
# expect(NAME PASS|FAIL ENTRY...): each ENTRY a JSON object of ctest's listing.
function(expect name outcome)
    list(JOIN ARGN "," entries)
    file(WRITE ${WORK}/listing.json "{\"tests\": [${entries}]}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DLISTING=${WORK}/listing.json -DPROGRAMS=${PROGRAM}
                            -P ${CMAKE_CURRENT_LIST_DIR}/check_registration.cmake
                    RESULT_VARIABLE result ERROR_VARIABLE told OUTPUT_QUIET)
    if(outcome STREQUAL "PASS" AND NOT result EQUAL 0)
        set(failures ${failures} "${name}: failed, saying ${told}" PARENT_SCOPE)
    elseif(outcome STREQUAL "FAIL" AND result EQUAL 0)
        set(failures ${failures} "${name}: passed" PARENT_SCOPE)
    endif()
endfunction()
# A JSON array of strings.
function(words out)
    list(TRANSFORM ARGN REPLACE "(.+)" "\"\\1\"")
    list(JOIN ARGN ", " joined)
    set(${out} "[${joined}]" PARENT_SCOPE)
endfunction()

words(alone ${PROGRAM})
words(named ${PROGRAM} ${functions})
words(leftOut ${PROGRAM} ${allButLast})
words(withOption ${PROGRAM} -maxwarnings 5)
words(namedWithOption ${PROGRAM} -o ${last} ${allButLast})
words(mostThrough ${CMAKE_COMMAND} -DPROGRAM=${PROGRAM} -DEXCEPT=${last} -P run_qt_test.cmake)
words(lastAlone ${PROGRAM} ${last})
set(disabled "\"properties\": [{\"name\": \"DISABLED\", \"value\": true}]")

expect("the program alone" PASS "{\"command\": ${alone}}")
expect("every function named" PASS "{\"command\": ${named}}")
expect("one function left out" FAIL "{\"command\": ${leftOut}}")
expect("an option's value is no function" PASS "{\"command\": ${withOption}}")
expect("a file named as a function is no function" FAIL "{\"command\": ${namedWithOption}}")
expect("all but one through run_qt_test, that one alone" PASS "{\"command\": ${mostThrough}}"
       "{\"command\": ${lastAlone}}")
expect("all but one through run_qt_test" FAIL "{\"command\": ${mostThrough}}")
expect("a disabled entry runs nothing" FAIL "{\"command\": ${alone}, ${disabled}}")
expect("an entry without a command" PASS "{\"name\": \"other\"}" "{\"command\": ${alone}}")

if(failures)
    list(JOIN failures "\n  " failures)
    message(FATAL_ERROR "The registration check went wrong:\n  ${failures}")
endif()
