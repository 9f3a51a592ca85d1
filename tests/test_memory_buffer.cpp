// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/edit_commands.h"
#include "script/memory_script_buffer.h"
#include "tests/buffer_cases.h"

#include <QtTest>

class TestMemoryBuffer : public QObject {
    Q_OBJECT

private slots:
    void operations_data() { AddBufferCases(); }
    void operations() {
        MemoryScriptBuffer buffer;
        RunBufferCase(buffer);
    }

    void startsEmpty() {
        const MemoryScriptBuffer buffer;
        QVERIFY(buffer.Text().empty());
        QCOMPARE(buffer.SelStart(), std::size_t{0});
        QCOMPARE(buffer.SelLength(), std::size_t{0});
    }

    void selectAllTakesTheFocusEvenWhenEmpty() {
        MemoryScriptBuffer buffer;
        SelectAll(buffer);
        QVERIFY(buffer.HasFocus());
    }
};

QTEST_GUILESS_MAIN(TestMemoryBuffer)
#include "test_memory_buffer.moc"
