// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vexlume {

// Gives back to the system the memory a large command freed: the C library keeps freed blocks for
// reuse, so the copies a script took on its way into the editor or out to a file would stay
// resident once the work is done.
inline void returnFreedMemory() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

} // namespace vexlume
