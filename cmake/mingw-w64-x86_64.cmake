# SPDX-FileCopyrightText: 2026 Vexlume Team
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 compilers (posix threads: std::thread
# and std::mutex need them) against the Qt that tools/windows/build-qt.sh installs.
# The Qt prefix is $VEXLUME_QT_MINGW, else /opt/vexlume-qt-mingw.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_AR ${triple}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${triple}-ranlib CACHE FILEPATH "")
set(CMAKE_OBJDUMP ${triple}-objdump CACHE FILEPATH "")
set(CMAKE_STRIP ${triple}-strip CACHE FILEPATH "")

if(NOT VEXLUME_QT_MINGW)
    if(DEFINED ENV{VEXLUME_QT_MINGW} AND NOT "$ENV{VEXLUME_QT_MINGW}" STREQUAL "")
        set(VEXLUME_QT_MINGW "$ENV{VEXLUME_QT_MINGW}")
    else()
        set(VEXLUME_QT_MINGW /opt/vexlume-qt-mingw)
    endif()
endif()

# Target libraries and packages come only from MinGW's sysroot and the cross-built Qt; programs run
# during the build (moc, rcc, uic) are the host's, from Debian's Qt of the same version.
set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${VEXLUME_QT_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QT_HOST_PATH /usr CACHE PATH "Prefix of the host's Qt tools")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "CMake packages of the host's Qt tools")
