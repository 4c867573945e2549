// Opening and closing each information window many times through the main window's
// buttons leaves nothing behind: no widget outlives its window and the heap does not grow.
#include "form1fixture.h"
#include "testmain.h"

#include <QApplication>
#include <QtTest>

#include <malloc.h>

class tst_WindowChurn : public QObject
{
    Q_OBJECT

private slots:
    void openAndCloseRepeatedly_data();
    void openAndCloseRepeatedly();

private:
    void cycle(const char *button);
};

void tst_WindowChurn::cycle(const char *button)
{
    Form1Fixture f;
    QVERIFY(f.open());
    f.click(button);
    QWidget *opened = QApplication::activeWindow();
    QVERIFY(opened && opened != f.form);
    opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_WindowChurn::openAndCloseRepeatedly_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::newRow("FrmJiazhiguan") << QByteArray("CmdJob");
    QTest::newRow("FrmNotice") << QByteArray("CmdZhonggao");
    QTest::newRow("frmAbout") << QByteArray("CmdCopyright");
}

void tst_WindowChurn::openAndCloseRepeatedly()
{
    QFETCH(QByteArray, button);
    // A few rounds first, so that caches filled once (fonts, pictures) are not counted.
    for (int i = 0; i < 10; ++i)
        cycle(button.constData());
    const int widgets = QApplication::allWidgets().size();
    const size_t heap = mallinfo2().uordblks;

    Form1Fixture f;
    QVERIFY(f.open());
    for (int i = 0; i < 500; ++i) {
        f.click(button.constData());
        QWidget *opened = QApplication::activeWindow();
        QVERIFY2(opened && opened != f.form, qPrintable(QString("round %1").arg(i)));
        opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    f.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(QApplication::allWidgets().size(), widgets);
    // Under AddressSanitizer mallinfo2 sees nothing and LeakSanitizer checks instead.
    const size_t grown = mallinfo2().uordblks > heap ? mallinfo2().uordblks - heap : 0;
    QVERIFY2(grown < 64 * 1024, qPrintable(QString("heap grew by %1 bytes").arg(grown)));
}

CORVANTIS_WINDOW_TEST_MAIN(tst_WindowChurn)
#include "tst_windowchurn.moc"
