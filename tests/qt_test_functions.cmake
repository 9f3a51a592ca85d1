# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# The test functions of a Qt Test program, as its -functions option lists them.
function(qt_test_functions program out)
    execute_process(COMMAND ${program} -functions OUTPUT_VARIABLE listed ERROR_QUIET
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${program} -functions failed (${result})")
    endif()
    string(REGEX MATCHALL "[A-Za-z_0-9]+\\(\\)" calls "${listed}")
    list(TRANSFORM calls REPLACE "\\(\\)$" "")
    set(${out} ${calls} PARENT_SCOPE)
endfunction()
