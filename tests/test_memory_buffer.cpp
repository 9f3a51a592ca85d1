// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/memory_script_buffer.h"
#include "tests/buffer_cases.h"

#include <QtTest>

using namespace vexlume;

class TestMemoryBuffer : public QObject {
    Q_OBJECT

private slots:
    // Rows come from addBufferCases; each row runs on a new MemoryScriptBuffer, so no row sees
    // text an earlier row left.
    void operations_data() { addBufferCases(); }
    void operations() {
        MemoryScriptBuffer buffer;
        runBufferCase(buffer);
    }

    void startsEmpty() {
        // A const buffer: the check uses only the read side, and nothing set any text first.
        const MemoryScriptBuffer buffer;
        QVERIFY(buffer.Text().empty());
        QCOMPARE(buffer.SelStart(), std::size_t{0});
        QCOMPARE(buffer.SelLength(), std::size_t{0});
    }
};

QTEST_GUILESS_MAIN(TestMemoryBuffer)
#include "test_memory_buffer.moc"
