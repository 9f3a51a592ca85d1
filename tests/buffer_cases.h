// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vexlume {

class ScriptBuffer;

// One table of buffer operations with the text and selection each must leave, shared by the tests
// of every ScriptBuffer backing so that all of them are held to the same rules.
void addBufferCases();
// Runs the current row of addBufferCases() against buffer.
void runBufferCase(ScriptBuffer &buffer);

} // namespace vexlume
