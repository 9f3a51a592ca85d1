# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the files are installed and stripped, before it packs them: strip leaves the
# compilers' .comment section, which Debian's own packages drop as dh_strip does.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*/bin/*")
foreach(program ${programs})
    execute_process(COMMAND objcopy --remove-section=.comment ${program} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "objcopy could not drop the .comment section of ${program}")
    endif()
endforeach()
