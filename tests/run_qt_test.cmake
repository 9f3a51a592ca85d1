# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every test function of the Qt Test program PROGRAM but those listed in EXCEPT (separated
# by commas): the cases that have ctest entries of their own, so that none runs twice.
# cmake -DPROGRAM=<program> -DEXCEPT=<function,...> -P run_qt_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/qt_test_functions.cmake)
qt_test_functions(${PROGRAM} functions)
string(REPLACE "," ";" except "${EXCEPT}")
list(REMOVE_ITEM functions ${except})
execute_process(COMMAND ${PROGRAM} ${functions} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} failed (${result})")
endif()
