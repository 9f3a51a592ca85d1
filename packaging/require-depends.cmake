# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the package is packed. Without dpkg-shlibdeps (dpkg-dev) or file, CPack's
# Debian generator still packs, but a package that declares no dependencies: it installs and then
# cannot start. Such a package is removed and the build fails.
foreach(package ${CPACK_PACKAGE_FILES})
    execute_process(COMMAND dpkg-deb --field ${package} Depends
                    OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed OR NOT depends MATCHES "libqt6widgets6")
        file(REMOVE ${package})
        message(FATAL_ERROR "${package} would declare no dependency on Qt: install file and "
                            "dpkg-dev (tools/packages-build.txt) and pack again.")
    endif()
endforeach()
