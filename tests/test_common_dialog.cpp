// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common_dialog.h"
#include "tests/modal_dialog.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vexlume;
using namespace Qt::StringLiterals;

class TestCommonDialog : public QObject {
    Q_OBJECT

private slots:
    void translatesFilters_data();
    void translatesFilters();
    void showsTheSettingsAndTellsACancel();
    void returnsTheFullPathChosen();
};

void TestCommonDialog::translatesFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("pairs") << u".txt|*.txt|.cfg|*.cfg"_s
                           << QStringList{".txt (*.txt)", ".cfg (*.cfg)"};
    QTest::newRow("no bar") << u"*.cfg"_s << QStringList{"*.cfg (*.cfg)"};
    QTest::newRow("empty") << u""_s << QStringList{};
}

void TestCommonDialog::translatesFilters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(nameFilters(filter), expected);
}

void TestCommonDialog::showsTheSettingsAndTellsACancel() {
    QTemporaryDir folder;
    const QString proposed = folder.filePath("proposed.cfg");
    CommonDialog CD1(nullptr);
    CD1.DialogTitle = u"Save";
    CD1.Filter = u"*.cfg";
    CD1.FileName = proposed.toStdU16String();

    QString title;
    QStringList filters, selected;
    whenModal<QFileDialog>(this, [&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        selected = dialog->selectedFiles();
        dialog->reject();
    });
    QVERIFY(!CD1.ShowSave());
    QCOMPARE(title, "Save");
    QCOMPARE(filters, QStringList{"*.cfg (*.cfg)"});
    QCOMPARE(selected, QStringList{proposed});
    QCOMPARE(QString::fromStdU16String(CD1.FileName), proposed);
    QVERIFY(!QFile::exists(proposed));
}

void TestCommonDialog::returnsTheFullPathChosen() {
    QTemporaryDir folder;
    QFile existing(folder.filePath("script.txt"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    CommonDialog CD1(nullptr);
    CD1.DialogTitle = u"Open File";
    CD1.Filter = u".txt|*.txt|.cfg|*.cfg";
    whenModal<QFileDialog>(this, [&](QFileDialog *dialog) {
        dialog->setDirectory(folder.path());
        dialog->selectFile("script.txt");
        static_cast<QDialog *>(dialog)->accept(); // as the Open button does
    });
    QVERIFY(CD1.ShowOpen());
    QCOMPARE(QString::fromStdU16String(CD1.FileName), existing.fileName());
}

QTEST_MAIN(TestCommonDialog)
#include "test_common_dialog.moc"
