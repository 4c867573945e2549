// The About window: its texts, fonts, colours and tooltips, the two links as the user
// clicks them, and Module1's shell call.
#include "facts.h"
#include "forminstance.h"
#include "frmabout.h"
#include "imagebox.h"
#include "label.h"
#include "module1.h"
#include "testmain.h"
#include "twips.h"
#include "urlrecorder.h"
#include "windowmouse.h"

#include <QFontInfo>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace corvantis;
using runtime::Label;

// Tests the About window as a FormInstance shows it: init builds and shows a fresh window before
// each test function and cleanup destroys it, so every data row starts from a newly loaded window.
class tst_FrmAbout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadHandlerTexts();
    void labelsAtTheirPlaces_data();
    void labelsAtTheirPlaces();
    void description();
    void linksLookLikeTheOtherLines();
    void toolTips_data();
    void toolTips();
    void links_data();
    void links();
    void linkWithoutDesktopHandler();
    void shellExecute_data();
    void shellExecute();

private:
    // Searches all of the window's descendants for a Label with that object name and returns null
    // when none matches; most callers dereference the result directly, so the name must exist.
    Label *label(const char *name) const { return about->findChild<Label *>(QLatin1String(name)); }

    // Owns the instance that makes the form; about points at that form and is valid only between
    // init and cleanup.
    std::unique_ptr<runtime::FormInstance> instance;
    runtime::Form *about = nullptr;
};

void tst_FrmAbout::init()
{
    instance = std::make_unique<runtime::FormInstance>(runtime::MakeForm<frmAbout>);
    // Show is called before form() is read, and the tests that check the title and version texts
    // rely on them being set by the time init returns.
    instance->Show();
    about = instance->form();
    QVERIFY(about);
    // Waiting until the window is active means mouse, tooltip and shell calls in the tests all act
    // on a window that already has focus.
    QVERIFY(QTest::qWaitForWindowActive(about));
}

void tst_FrmAbout::cleanup()
{
    // Deletes the window itself before dropping the instance, and about is cleared next so that no
    // test can reach the destroyed form.
    delete instance->form();
    instance.reset();
    about = nullptr;
    AnswerUnexpectedBoxes();
}

void tst_FrmAbout::loadHandlerTexts()
{
    QCOMPARE(about->windowTitle(), QStringLiteral("关于 Corvantis"));
    QCOMPARE(label("lblTitle")->text(), QStringLiteral("Corvantis"));
    QCOMPARE(label("lblVersion")->text(), facts::VersionText());

    // Before the load handler the stored layout has no title or version.
    frmAbout unloaded;
    // A frmAbout built directly and never shown through a FormInstance keeps only its stored
    // layout, so the empty texts here show that the title and version checked above come from the
    // load path.
    QCOMPARE(unloaded.windowTitle(), QString());
    QCOMPARE(unloaded.findChild<Label *>(QStringLiteral("lblVersion"))->text(), QString());
}

void tst_FrmAbout::labelsAtTheirPlaces_data()
{
    // Each row gives a label's name, its expected geometry in pixels and the start of its text;
    // checking a prefix keeps the full texts out of the rows.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QString>("prefix");
    // Left, Top, Width, Height in twips / 15.
    QTest::newRow("lblTitle") << "lblTitle" << QRect(136, 16, 235, 32) << "Corvantis";
    // For example, this row stands for Left 2040, Top 780, Width 3525 and Height 225 twips, each
    // divided by 15.
    QTest::newRow("lblVersion") << "lblVersion" << QRect(136, 52, 235, 15) << "版本 ";
    QTest::newRow("Label1") << "Label1" << QRect(136, 72, 241, 17) << "Corvantis 工作室出品";
    QTest::newRow("Label2") << "Label2" << QRect(136, 96, 241, 25)
                            << "网址：www.corvantis.example.com";
    QTest::newRow("Label3") << "Label3" << QRect(136, 120, 249, 17)
                            << "邮箱：info@corvantis.example.com";
    QTest::newRow("Label4") << "Label4" << QRect(136, 144, 249, 17) << "电话：";
    QTest::newRow("Label5") << "Label5" << QRect(136, 168, 249, 25) << "联系人：";
    QTest::newRow("lblDescription") << "lblDescription" << QRect(136, 200, 403, 46) << "本网站";
}

void tst_FrmAbout::labelsAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QFETCH(QString, prefix);

    Label *l = label(qPrintable(name));
    QVERIFY(l);
    QCOMPARE(l->geometry(), pixels);
    // On failure, the label's actual text is printed.
    QVERIFY2(l->text().startsWith(prefix), qPrintable(l->text()));
    QCOMPARE(l->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(l->wordWrap());
    QVERIFY(l->autoFillBackground());
    QCOMPARE(l->palette().color(QPalette::Window), QColor(Qt::white)); // system colour 9

    // Nothing is cut off: each line fits the box's width, and the ink of a one-line
    // label ends inside its box (the font's line box may be taller than a short label).
    const QFontMetrics fm(l->font());
    // lblDescription wraps onto two lines, so a one-line width check of its whole text would fail;
    // description() measures it instead.
    if (name != QLatin1String("lblDescription")) { // checked line by line below
        QVERIFY2(fm.horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
        // The ascent plus the bottom of the tight ink rectangle gives the lowest inked row counted
        // from the label's top; for example, an ascent of 12 and a bottom of 3 put the ink at row
        // 15, so the height must be above 15.
        QVERIFY(fm.ascent() + fm.tightBoundingRect(l->text()).bottom() < l->height());
    }

    // Only lblTitle and lblDescription have a text colour of their own.
    const QColor expected =
        name == QLatin1String("lblDescription") ? QColor(255, 0, 0) : QColor(0, 0, 0);
    QCOMPARE(l->palette().color(QPalette::WindowText), expected);
}

void tst_FrmAbout::description()
{
    Label *d = label("lblDescription");
    QCOMPARE(d->text(), QStringLiteral("本网站长期承接各种软件开发业务，包括PC软件、平板电脑软件和"
                                       "智能手机软件。有意者请随时与我们联系。"));
    QCOMPARE(d->font().family(), QStringLiteral("宋体"));
    // The first check is the family the form asks for, and this one is the family the font system
    // actually matched, which must be runtime::kSongFace.
    QCOMPARE(QFontInfo(d->font()).family(), QLatin1String(runtime::kSongFace));
    QCOMPARE(d->font().pointSizeF(), 10.5);
    QCOMPARE(d->font().weight(), QFont::Normal);
    QVERIFY(!d->font().italic() && !d->font().underline());

    // Two lines, both inside the box.
    const QFontMetrics fm(d->font());
    // A box 1000 pixels tall keeps the measured height from being clipped; dividing that height by
    // the line spacing and rounding gives the line count, so for example 32 over 16 gives 2.
    const QRect needed = fm.boundingRect(
        QRect(0, 0, d->width(), 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, d->text());
    QCOMPARE(qRound(double(needed.height()) / fm.lineSpacing()), 2);
    QVERIFY(needed.height() <= d->height());
    // As drawn: two bands of red ink with clear rows between them, inside the box.
    const QImage shot = d->grab().toImage();
    QList<bool> inked;
    for (int y = 0; y < shot.height(); ++y) {
        bool red = false;
        for (int x = 0; x < shot.width() && !red; ++x) {
            const QColor c = shot.pixelColor(x, y);
            // A pixel counts as ink only if it is strongly red; the inner loop stops at the first
            // such pixel in a row.
            red = c.red() > 200 && c.green() < 150 && c.blue() < 150;
        }
        inked << red;
    }
    int bands = 0;
    for (int y = 0; y < inked.size(); ++y)
        bands += inked[y] && (y == 0 || !inked[y - 1]);
    QCOMPARE(bands, 2);
    // A blank last row means the ink of the second line stops above the bottom edge.
    QVERIFY(!inked.last()); // the second line ends inside the box

    // Every other label keeps the window's default font, a regular Song face at 9 pt.
    QCOMPARE(QFontInfo(about->font()).family(), QLatin1String(runtime::kSongFace));
    QCOMPARE(about->font().pointSizeF(), 9.0);
    QCOMPARE(about->font().weight(), QFont::Normal);
    // Each of these labels is compared with the window font as a whole QFont, so any single
    // property set on a label makes it fail.
    for (const char *name :
         {"lblTitle", "lblVersion", "Label1", "Label2", "Label3", "Label4", "Label5"})
        QCOMPARE(label(name)->font(), about->font());
}

void tst_FrmAbout::linksLookLikeTheOtherLines()
{
    // Label2 and Label3 behave as links but must look like Label4, a plain line: the same font and
    // colour, no underline, the arrow cursor, and plain text with no rich-text anchor.
    for (const char *name : {"Label2", "Label3"}) {
        Label *link = label(name);
        QCOMPARE(link->font(), label("Label4")->font());
        QVERIFY(!link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText),
                 label("Label4")->palette().color(QPalette::WindowText));
        QCOMPARE(link->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(link->textFormat(), Qt::PlainText);
    }
}

void tst_FrmAbout::toolTips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    // Both link rows share one tip text, and every other control expects an empty string.
    const QString link = QStringLiteral("点击即可访问");
    for (const char *name :
         {"lblTitle", "lblVersion", "Label1", "Label4", "Label5", "lblDescription", "picIcon"})
        QTest::newRow(name) << name << QString();
    QTest::newRow("Label2") << "Label2" << link;
    QTest::newRow("Label3") << "Label3" << link;
}

void tst_FrmAbout::toolTips()
{
    QFETCH(QString, name);
    QFETCH(QString, tip);

    // Hides any tooltip left over from an earlier row and waits until it is gone, so the checks
    // below see only this row's tooltip.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QWidget *control = about->findChild<QWidget *>(name);
    QVERIFY(control);
    // Hovering: the tooltip request the window system sends after the pointer rests.
    const QPoint pos(5, 5);
    // The event carries the local point (5, 5) and its global position, as a tooltip request from
    // the window system does.
    QHelpEvent hover(QEvent::ToolTip, pos, control->mapToGlobal(pos));
    QApplication::sendEvent(control, &hover);
    if (tip.isEmpty()) {
        QVERIFY(!QToolTip::isVisible());
    } else {
        // QTRY_VERIFY keeps the event loop running and polls until the tooltip is visible or the
        // timeout passes.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);
    }
}

void tst_FrmAbout::links_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("gesture");
    // requests is the number of URL open requests the gesture must produce; gesture selects the
    // mouse sequence that links() sends.
    QTest::addColumn<int>("requests");
    QTest::newRow("Label2 click") << "Label2"
                                  << "click" << 1;
    QTest::newRow("Label2 two clicks") << "Label2"
                                       << "two clicks" << 2;
    // One double-click produces a single request, while two separate clicks produce two.
    QTest::newRow("Label2 double-click") << "Label2"
                                         << "double-click" << 1;
    QTest::newRow("Label2 blank part") << "Label2"
                                       << "blank" << 1;
    QTest::newRow("Label3 click") << "Label3"
                                  << "click" << 1;
    QTest::newRow("Label3 double-click") << "Label3"
                                         << "double-click" << 1;
    QTest::newRow("Label3 blank part") << "Label3"
                                       << "blank" << 1;
    QTest::newRow("Label1 is no link") << "Label1"
                                       << "click" << 0;
    QTest::newRow("Label4 is no link") << "Label4"
                                       << "click" << 0;
    QTest::newRow("logo is no link") << "picIcon"
                                     << "click" << 0;
    QTest::newRow("logo dragged onto a link") << "picIcon"
                                              << "drag onto Label2" << 0;
}

void tst_FrmAbout::links()
{
    QFETCH(QString, name);
    QFETCH(QString, gesture);
    QFETCH(int, requests);

    // recorder.urls gathers the URLs requested while the recorder lives; both the count and the
    // contents below are read from it.
    UrlRecorder recorder;
    int boxes = 0;
    // Any message box is counted and accepted, so a box cannot block the test, and the count must
    // stay 0.
    runtime::MessageBox::SetAnswererForTests([&boxes](QMessageBox *box) {
        ++boxes;
        box->accept();
    });
    QWidget *control = about->findChild<QWidget *>(name);
    QWindow *window = about->windowHandle();
    // Events go to the QWindow, so a point inside the control is mapped into window coordinates.
    const QPoint onText = control->mapTo(about, QPoint(30, 6));
    if (gesture == QLatin1String("click")) {
        QTest::mouseClick(window, Qt::LeftButton, {}, onText);
    } else if (gesture == QLatin1String("two clicks")) {
        QTest::mouseClick(window, Qt::LeftButton, {}, onText);
        QTest::mouseClick(window, Qt::LeftButton, {}, onText);
    } else if (gesture == QLatin1String("double-click")) {
        QTest::mouseDClick(window, Qt::LeftButton, {}, onText);
    } else if (gesture == QLatin1String("drag onto Label2")) {
        // A pressed control keeps the mouse: the release over the link is no click on it.
        // The logo never drags: no drag feedback follows the pointer.
        const QPoint onLink = testmouse::CentreOf(label("Label2"));
        QTest::mousePress(window, Qt::LeftButton, {}, onText);
        QTest::mouseMove(window, onLink);
        QVERIFY(!about->findChild<QWidget *>(QStringLiteral("DragFeedback")));
        // Only the drag row takes this branch, and it names picIcon, so control is an ImageBox
        // here.
        QVERIFY(!qobject_cast<runtime::ImageBox *>(control)->isDragging());
        QTest::mouseRelease(window, Qt::LeftButton, {}, onLink);
    } else {
        // Right of the text, inside the label's box.
        auto *l = static_cast<Label *>(control);
        const int textEnd = QFontMetrics(l->font()).horizontalAdvance(l->text());
        // The text must end at least 4 pixels short of the right edge, so the click at width minus
        // 3 lands past it; for example, with a width of 241 the click is at x 238 and the text
        // must end before 237.
        QVERIFY(textEnd < l->width() - 4);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          control->mapTo(about, QPoint(l->width() - 3, l->height() / 2)));
    }

    QCOMPARE(recorder.urls.size(), requests);
    // The link opens what it shows: the website's host, or another mailbox at the shown
    // mail address's domain.
    auto *link = qobject_cast<Label *>(control);
    // mid(3) drops the three-character prefix, such as the three characters 网, 址 and ：. Controls
    // that are not labels get an empty string, but they expect no requests, so the loop below does
    // not run for them.
    const QString shown = link ? link->text().mid(3) : QString();
    for (const QUrl &url : std::as_const(recorder.urls)) {
        if (name == QLatin1String("Label2")) {
            QCOMPARE(url, QUrl(QStringLiteral("http://") + shown));
            QCOMPARE(url.host(), QLatin1String(kMakerHost));
        } else {
            QCOMPARE(url.scheme(), QStringLiteral("mailto"));
            const QString opened = url.path();
            QCOMPARE(opened, QLatin1String(kMakerLinkMail));
            // The part after @ must match the shown address, and the part before it must differ.
            QCOMPARE(opened.section(QLatin1Char('@'), 1), shown.section(QLatin1Char('@'), 1));
            QVERIFY(opened.section(QLatin1Char('@'), 0, 0) !=
                    shown.section(QLatin1Char('@'), 0, 0));
        }
        // A web URL carries the domain in its host and a mailto URL carries it in its path, so
        // either one may match.
        QVERIFY(url.host().endsWith(QLatin1String(".example.com")) ||
                url.path().endsWith(QLatin1String(".example.com")));
    }
    // Nothing else happens: no message, the window stays open and unchanged.
    QCOMPARE(boxes, 0);
    QVERIFY(about->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral("关于 Corvantis"));
}

void tst_FrmAbout::linkWithoutDesktopHandler()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("would start the desktop's real browser");
    // The offscreen platform opens nothing: the request fails and the window shows nothing.
    int boxes = 0;
    runtime::MessageBox::SetAnswererForTests([&boxes](QMessageBox *box) {
        ++boxes;
        box->accept();
    });
    // QTest fails the test if no warning matching openUrl is emitted, so the request must reach
    // the platform and fail there.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*openUrl.*")));
    QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {},
                      testmouse::CentreOf(label("Label2")));
    QCOMPARE(boxes, 0);
    QVERIFY(about->isVisible());
    QCOMPARE(runtime::PendingExitCode(), 0);
}

void tst_FrmAbout::shellExecute_data()
{
    // error: 0 when the desktop takes the request (the call answers above 32), otherwise
    // the exact code: 2 for no usable file, 31 for no program that opens it.
    QTest::addColumn<QByteArray>("operation");
    // nullOperation tells a null operation pointer apart from an empty string; the "default verb"
    // and "empty verb" rows differ only in this column.
    QTest::addColumn<bool>("nullOperation");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("error");
    QTest::newRow("open web") << QByteArray("open") << false << "http://www.corvantis.example.com"
                              << 0;
    QTest::newRow("open mail") << QByteArray("open") << false
                               << "mailto:studio@corvantis.example.com" << 0;
    QTest::newRow("default verb") << QByteArray() << true << "http://corvantis.example.com" << 0;
    QTest::newRow("empty verb") << QByteArray("") << false << "http://corvantis.example.com" << 0;
    QTest::newRow("non-ASCII path")
        << QByteArray("open") << false << "http://corvantis.example.com/关于" << 0;
    QTest::newRow("other verb") << QByteArray("print") << false
                                << "http://www.corvantis.example.com" << 31;
    QTest::newRow("no file") << QByteArray("open") << false << "" << 2;
    QTest::newRow("not an address") << QByteArray("open") << false << "just words" << 2;
    QTest::newRow("address without a scheme")
        << QByteArray("open") << false << "www.corvantis.example.com" << 2;
    QTest::newRow("no program for the scheme")
        << QByteArray("open") << false << "gopher://corvantis.example.com" << 31;
}

void tst_FrmAbout::shellExecute()
{
    QFETCH(QByteArray, operation);
    QFETCH(bool, nullOperation);
    QFETCH(QString, file);
    QFETCH(int, error);

    // Only the gopher row sends its request on to the platform, so it runs only on offscreen,
    // where the warning is expected.
    if (QUrl(file).scheme() == QLatin1String("gopher")) {
        // The recorder takes web and mail addresses only: this one reaches the platform.
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("would ask the desktop's real opener");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*openUrl.*")));
    }
    UrlRecorder recorder;
    // ShellExecuteA takes char strings, so the file is converted to the local 8-bit encoding
    // before the call.
    const QByteArray narrow = file.toLocal8Bit();
    const int result = ShellExecuteA(about->hWnd(), nullOperation ? nullptr : operation.constData(),
                                     narrow.constData(), "", "", kSwShow);
    if (error == 0) {
        QVERIFY2(result > 32, qPrintable(QString::number(result)));
        // On success, exactly one request is recorded, and it equals the file parsed as a URL.
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl(file)});
    } else {
        QCOMPARE(result, error);
        // A failing call must record no request.
        QVERIFY(recorder.urls.isEmpty());
    }
}

CORVANTIS_WINDOW_TEST_MAIN(tst_FrmAbout)
#include "tst_frmabout.moc"
