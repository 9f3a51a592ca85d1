// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's style draws what the style it stands for draws: the same pixels, read its own way.
#include "tests/form1_fixture.h"
#include "tests/pixels.h"
#include "ui/app_style.h"
#include "ui/start_up.h"

#include <QGroupBox>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

using namespace vexlume;

class TestAppStyle : public QObject {
    Q_OBJECT

private slots:
    void framesGroupBoxesAsItsStyleDoes_data();
    void framesGroupBoxesAsItsStyleDoes();
    void givesTheStylesOwnExtensionIcon_data();
    void givesTheStylesOwnExtensionIcon();
    void extensionIconOutlivesItsStyle();
    void startUpWrapsTheStyleQtChose_data();
    void startUpWrapsTheStyleQtChose();
    // Last: it makes the program's style the application's.
    void drawsTheMainWindowAsItsStyleDoes();
};

void TestAppStyle::framesGroupBoxesAsItsStyleDoes_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    // Fusion's frame starts lower under a title or a check box than with neither.
    QTest::newRow("Fusion, titled") << "Fusion"
                                    << "Options" << false;
    QTest::newRow("Fusion, untitled") << "Fusion"
                                      << "" << false;
    QTest::newRow("Fusion, untitled, checkable") << "Fusion"
                                                 << "" << true;
    QTest::newRow("Windows, titled") << "Windows"
                                     << "Options" << false;
}

void TestAppStyle::framesGroupBoxesAsItsStyleDoes() {
    QFETCH(QString, style);
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    const auto framed = [&](QStyle *drawnBy) {
        QGroupBox box(title);
        box.setCheckable(checkable);
        box.setStyle(drawnBy);
        box.resize(160, 90);
        return shot(&box);
    };
    const std::unique_ptr<QStyle> own(QStyleFactory::create(style));
    AppStyle ours(style);
    const QImage expected = framed(own.get());
    QCOMPARE(framed(&ours), expected);
    // The frame was drawn at all: an empty one would pass the comparison only if both were.
    const std::unique_ptr<QStyle> other(QStyleFactory::create(
        style == u"Fusion" ? QStringLiteral("Windows") : QStringLiteral("Fusion")));
    QVERIFY(framed(other.get()) != expected);
}

void TestAppStyle::givesTheStylesOwnExtensionIcon_data() {
    QTest::addColumn<QStyle::StandardPixmap>("icon");
    QTest::newRow("horizontal") << QStyle::SP_ToolBarHorizontalExtensionButton;
    QTest::newRow("vertical") << QStyle::SP_ToolBarVerticalExtensionButton;
}

void TestAppStyle::givesTheStylesOwnExtensionIcon() {
    QFETCH(QStyle::StandardPixmap, icon);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const AppStyle ours(QStringLiteral("Fusion"));
    const QIcon expected = fusion->standardIcon(icon);
    const QIcon given = ours.standardIcon(icon);
    QVERIFY(!given.isNull());
    for (const int size : {8, 16, 24}) {
        QCOMPARE(given.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
        QCOMPARE(given.pixmap(size).toImage(), expected.pixmap(size).toImage());
        QCOMPARE(given.pixmap(QSize(size, size), 2.0).toImage(),
                 expected.pixmap(QSize(size, size), 2.0).toImage());
    }
    QVERIFY(!given.pixmap(16).isNull());
}

// A menu bar keeps its extension button's icon when the application's style is replaced, which
// deletes the old style.
void TestAppStyle::extensionIconOutlivesItsStyle() {
    auto style = std::make_unique<AppStyle>(QStringLiteral("Fusion"));
    const QIcon icon = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon copy = icon;
    style.reset();
    QVERIFY(icon.pixmap(16).isNull());
    QVERIFY(copy.isNull());
}

void TestAppStyle::startUpWrapsTheStyleQtChose_data() {
    QTest::addColumn<QString>("named"); // as -style names it; empty: as Qt chose it
    QTest::newRow("as Qt chose it") << "";
    QTest::newRow("named Windows") << "Windows";
    QTest::newRow("named Fusion") << "Fusion";
}

// After start-up the program draws in the style Qt chose, wrapped once by its own, in the
// palette that style gave. The entry test_app_style_named_style has Qt choose by -style.
void TestAppStyle::startUpWrapsTheStyleQtChose() {
    QFETCH(QString, named);
    const QString before = QApplication::style()->name();
    if (!named.isEmpty())
        QApplication::setStyle(named);
    const QString chosen = QApplication::style()->name();
    if (!named.isEmpty())
        QCOMPARE(chosen.toLower(), named.toLower());
    const QPalette palette = QApplication::palette();
    setUpWindowedApplication();
    const auto *ours = qobject_cast<const AppStyle *>(QApplication::style());
    QVERIFY(ours);
    QVERIFY(!qobject_cast<const AppStyle *>(ours->baseStyle()));
    QCOMPARE(ours->baseStyle()->name(), chosen);
    QCOMPARE(QApplication::palette(), palette);
    QApplication::setStyle(before); // the next cases start from Qt's own
}

void TestAppStyle::drawsTheMainWindowAsItsStyleDoes() {
    Form1Fixture plain;
    plain.make();
    const QImage expected = shot(plain.form.get());
    QApplication::setStyle(new AppStyle(QApplication::style()->name()));
    Form1Fixture ours;
    ours.make();
    QCOMPARE(shot(ours.form.get()), expected);
}

QTEST_MAIN(TestAppStyle)
#include "test_app_style.moc"
