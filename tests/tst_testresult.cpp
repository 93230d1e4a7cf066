// SPDX-License-Identifier: GPL-3.0-or-later
// The chakra test's outcome: scores, the bar chart, the report with its bold
// and colour runs, and the links in the report view.

#include "chakras/answersheet.h"
#include "chakras/scoring.h"
#include "chakras/screens/testresultscreen.h"
#include "guidance/opening.h"
#include "kit/language.h"
#include "kit/links.h"
#include "kit/paragraphlabel.h"
#include "kit/screennames.h"
#include "reports/chakrareport.h"
#include "reports/reportwriter.h"
#include "reports/views/linkhandling.h"
#include "reports/views/reportview.h"
#include "support/readingdriver.h"
#include "support/recordingdesktop.h"
#include "support/session.h"
#include "support/reportruns.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <algorithm>
#include <ctime>
#include <limits>
#include <memory>

using namespace padmora;
using namespace padmora::testing;

namespace {

// A sheet for the given chakras, asked in a fixed order, answered by a rule.
AnswerSheet sheetFor(const QList<int> &chakras, const std::function<QString(int)> &answer)
{
    AnswerSheet sheet;
    sheet.ChakraSelection.fill(-1);
    sheet.ChakraSelection[7] = 0;
    for (int k : chakras) {
        sheet.ChakraSelection[std::size_t(k)] = qint16(k);
        for (int j = 7; j >= 0; --j)  // reversed, so asked order differs from number order
            sheet.QuestionOrder.append(qint16(8 * k + j));
    }
    sheet.QuestionOrder.append(0);
    for (qsizetype k = 0; k + 1 < sheet.QuestionOrder.size(); ++k) {
        const int q = sheet.QuestionOrder[k];
        sheet.AskedQuestions.append(questionText(q));
        sheet.AskedKeys.append(answerKey(q));
        sheet.Answers.append(answer(q));
    }
    sheet.AskedQuestions.append(QString());
    sheet.AskedKeys.append(QString());
    sheet.Answers.append(QString());
    return sheet;
}

const QString kTwo = QStringLiteral("\r\n\r\n");

// Processor time of this thread, in nanoseconds: what other programs on the
// machine do does not count.
qint64 threadNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void expectSection(ExpectedRuns &e, int i, int score)
{
    const ChakraState state = classifyScore(score);
    e.add(chakraTitle(i) + QStringLiteral("\r\n"), true, PaletteColour::Teal);
    e.add(chakraDescription(i) + kTwo, false, PaletteColour::Black);
    e.add(QStringLiteral("Your ") + chakraTitle(i) + statePhrase(state) + QStringLiteral("\r\n"), true,
          PaletteColour::Teal);
    e.add(chakraStateText(i, state) + kTwo, false, PaletteColour::Black);
    if (state == ChakraState::UnderActive) {
        e.add(ChakraOpeningHeader(i), true, PaletteColour::DarkRed);
        e.add(ChakraOpeningSteps(i), false, PaletteColour::DarkRed);
    } else if (state == ChakraState::OverActive) {
        e.add(ChakraOpeningHeader(i), true, PaletteColour::Black);
        e.add(ChakraOpeningSteps(i), false, PaletteColour::Black);
    }
}

// The report's last section: each of the first count questions asked, in
// bold, and its answer.
void expectAnswers(ExpectedRuns &e, int count)
{
    e.add(QStringLiteral("Questions-Answers") + kTwo, true, PaletteColour::Teal);
    const AnswerSheet &sheet = chakraTestSheet();
    for (int k = 0; k < count; ++k) {
        e.add(sheet.AskedQuestions[k] + QStringLiteral("\r\n"), true, PaletteColour::Black);
        e.add(sheet.Answers[k] + kTwo, false, PaletteColour::Black);
    }
}

} // namespace

class TestResultTest : public QObject {
    Q_OBJECT

    Session session;
    std::unique_ptr<RecordingDesktop> &fake = session.fake;
    std::unique_ptr<MainWindow> &main = session.main;
    std::unique_ptr<ReadingDriver> run;

    TestResultScreen *result() { return qobject_cast<TestResultScreen *>(main->screen(screens::kTestResult)); }

    // Runs the test through the screens, each chakra ending on its score.
    TestResultScreen *runTest(const QList<int> &chakras, const QList<int> &scores)
    {
        TargetScores targets;
        for (qsizetype i = 0; i < chakras.size(); ++i)
            targets[chakras[i]] = scores[i];
        // As the program button opens it: the welcome panel makes way.
        main->setWelcomeVisible(false);
        main->openScreen(chakraTestProgram().startScreen);
        return run->run(targets) ? result() : nullptr;
    }

    // Where a character of the report sits in the view.
    QPoint pointOf(QTextBrowser *view, int position)
    {
        QTextCursor c(view->document());
        c.setPosition(position);
        return view->cursorRect(c).center() + QPoint(3, 0);
    }

private slots:
    void init()
    {
        QVERIFY(session.start());
        run = std::make_unique<ReadingDriver>(main.get(), chakraTestProgram());
    }

    void cleanup()
    {
        run.reset();
        session.end();
    }

    void scoringCountsExactKeyMatchesOnly()
    {
        // "Not Sure", empty and a differently spelt answer never count.
        AnswerSheet sheet = sheetFor({0}, [](int q) { return answerKey(q); });
        QCOMPARE(scoreAnswers(sheet)[0], qint16(8));
        sheet.Answers[0] = kNotSure;
        sheet.Answers[1] = QString();
        sheet.Answers[2] = sheet.AskedKeys[2].toLower();
        sheet.Answers[3] = sheet.AskedKeys[3] + QLatin1Char(' ');
        QCOMPARE(scoreAnswers(sheet)[0], qint16(4));
        // Every chakra's key: all "Yes" counts its Yes keys (Navel has five).
        const qint16 yesKeys[7] = {4, 4, 5, 4, 4, 4, 4};
        const AnswerSheet allYes = sheetFor({0, 1, 2, 3, 4, 5, 6}, [](int) { return kYes; });
        const AnswerSheet allNo = sheetFor({0, 1, 2, 3, 4, 5, 6}, [](int) { return kNo; });
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(scoreAnswers(allYes)[std::size_t(i)], yesKeys[i]);
            QCOMPARE(scoreAnswers(allNo)[std::size_t(i)], qint16(8 - yesKeys[i]));
        }
        // Unticked chakras score nothing.
        const AnswerSheet sacral = sheetFor({1}, [](int) { return kYes; });
        QCOMPARE(scoreAnswers(sacral), (ChakraScores{0, 4, 0, 0, 0, 0, 0}));
    }

    void bandsAndPercentages()
    {
        const ChakraState expected[9] = {ChakraState::UnderActive, ChakraState::UnderActive, ChakraState::UnderActive,
                                         ChakraState::Open,        ChakraState::Open,        ChakraState::Open,
                                         ChakraState::OverActive,  ChakraState::OverActive,  ChakraState::OverActive};
        for (int s = 0; s <= 8; ++s)
            QCOMPARE(classifyScore(s), expected[s]);
        const int percent[9] = {0, 12, 25, 38, 50, 62, 75, 88, 100};
        for (int s = 0; s <= 8; ++s)
            QCOMPARE(scorePercent(s), percent[s]);
    }

    void barsGrowFromTheBottom_data()
    {
        QTest::addColumn<int>("score");
        for (int s = 0; s <= 8; ++s)
            QTest::addRow("score %d", s) << s;
    }

    void barsGrowFromTheBottom()
    {
        QFETCH(int, score);
        TestResultScreen *screen = runTest({3}, {score});
        QVERIFY(screen);
        QCOMPARE(chakraTestScores()[3], qint16(score));
        for (int i = 0; i < 7; ++i) {
            auto *bar = child<QLabel>(screen, QStringLiteral("lblCurve"), i);
            QCOMPARE(bar->palette().color(QPalette::Window), barColour(i));
            if (i != 3 || score == 0) {
                QVERIFY(bar->isHidden());
                continue;
            }
            QVERIFY(bar->isVisible());
            const double height = 1995.0 * scorePercent(score) / 100.0;
            const QRect r = twipsOf(bar);
            QVERIFY2(std::abs(r.height() - height) <= 15, qPrintable(QString::number(r.height())));
            QVERIFY2(std::abs(r.y() - (750 + 1995 - height)) <= 15, qPrintable(QString::number(r.y())));
            QVERIFY(std::abs(r.y() + r.height() - 2745) <= 15);
            QCOMPARE(r.x(), 480 + 870 * 3);
            QCOMPARE(r.width(), 345);
        }
        QCOMPARE(barColour(5), QColor(68, 51, 164));
        QCOMPARE(barColour(6), QColor(154, 100, 236));
    }

    void everyBarEndsOnTheSamePixelRow()
    {
        // The bars' bottom edge is at 2745 twips: at 15 twips to the pixel the
        // top of row 183, so every bar's last row is 182, whatever its score.
        const int lastRow = 2745 / 15 - 1;
        for (const TargetScores &scores : kEveryScoreOnABar) {
            main->openScreen(chakraTestProgram().startScreen);
            QVERIFY(run->run(scores));
            TestResultScreen *screen = result();
            expectBarsEndOnRow(screen, scores, lastRow);
            if (QTest::currentTestFailed())
                return;
            click(child<QPushButton>(screen, QStringLiteral("cmdChakrasBack")));
            settle();
        }
    }

    void resultScreenAsDesigned()
    {
        TestResultScreen *screen = runTest({0, 3}, {1, 4});
        QVERIFY(screen);
        QVERIFY(screen->isVisible());
        QCOMPARE(child<QLabel>(screen, QStringLiteral("Label1"))->text(), QStringLiteral("Results From The Chakra Test"));
        QVERIFY(child<QLabel>(screen, QStringLiteral("Label1"))->font().bold());
        const QString intro = child<QLabel>(screen, QStringLiteral("lblChakra"))->text();
        QVERIFY(intro.startsWith(QStringLiteral("Chakras are energy centers aligned in a vertical line")));
        QVERIFY(intro.endsWith(QStringLiteral("Chakras are over-active, open or under-active.")));
        QCOMPARE(twipsOf(child<QLabel>(screen, QStringLiteral("lblChakra"))), QRect(6690, 60, 4620, 3195));
        QCOMPARE(twipsOf(child<QLabel>(screen, QStringLiteral("Label1"))), QRect(120, 90, 3225, 240));
        const char *axis[7] = {"Root", "Sacral", "Navel", "Heart", "Throat", "Third Eye", "Crown"};
        for (int i = 0; i < 7; ++i) {
            auto *label = child<QLabel>(screen, QStringLiteral("Label%1").arg(i + 2));
            QCOMPARE(label->text(), QString::fromLatin1(axis[i]));
            QCOMPARE(twipsOf(label).y(), 2910);
            // Centred under its bar: the name's ink reaches as far left of the
            // bar's middle as right of it (a pixel either way), 15 twips to
            // the pixel.
            const auto ink = inkColumns(label->grab().toImage());
            const double middle = (480 + 870 * i + 345 / 2.0) / 15;
            const double inkMiddle = label->x() + (ink.first + ink.second + 1) / 2.0;
            QVERIFY2(std::abs(inkMiddle - middle) <= 1, qPrintable(QString::fromLatin1(axis[i])));
        }
        const QRect line = twipsOf(child<QWidget>(screen, QStringLiteral("Line1")));
        QCOMPARE(line.x(), 180);
        QCOMPARE(line.x() + line.width(), 6480);
        QCOMPARE(line.y(), 2850);
        // Widened at the end of the computation; the top below the program bar.
        const QRect frame = screen->windowGeometryTwips();
        QCOMPARE(frame.width(), 11505);  // 11500 twips to the nearest pixel
        QCOMPARE(frame.y(), 900);
        QCOMPARE(child<QPushButton>(screen, QStringLiteral("cmdChakrasBack"))->text(), QStringLiteral("&Back"));
        click(child<QPushButton>(screen, QStringLiteral("cmdChakrasBack")));
        settle();
        QVERIFY(!result());
        QVERIFY(main->isWelcomeVisible());
    }

    void reportOfAnUnderActiveRoot()
    {
        TestResultScreen *screen = runTest({0}, {1});
        ExpectedRuns e;
        expectSection(e, 0, 1);
        expectAnswers(e, 8);
        const QList<Run> actual = runsOf(screen->RTB()->document());
        QVERIFY2(actual == e.runs(), qPrintable(firstDifference(actual, e.runs())));
        // As a reader sees it.
        const QString text = screen->RTB()->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("Root Chakra (Muladhara)\nThis chakra is the root center")));
        QVERIFY(text.contains(QStringLiteral("\n\nYour Root Chakra (Muladhara) is UnderActive\nFear, nervousness")));
        QVERIFY(text.contains(QStringLiteral("This Chakra needs to be opened\n\nTo open Root Chakra: \n\nTouch the tips")));
        QVERIFY(text.contains(QStringLiteral("Chant the sound LAM.\n\nQuestions-Answers\n\n")));
    }

    void reportOfOpenAndOverActiveInIndexOrder()
    {
        // Heart over-active (7), Root open (4): Root comes first whatever was asked first.
        TestResultScreen *screen = runTest({3, 0}, {7, 4});
        QCOMPARE(chakraTestScores()[0], qint16(4));
        QCOMPARE(chakraTestScores()[3], qint16(7));
        ExpectedRuns e;
        expectSection(e, 0, 4);
        expectSection(e, 3, 7);
        expectAnswers(e, 16);
        const QList<Run> actual = runsOf(screen->RTB()->document());
        QVERIFY2(actual == e.runs(), qPrintable(firstDifference(actual, e.runs())));
        const QString text = screen->RTB()->toPlainText();
        QVERIFY(!text.contains(QStringLiteral("Root Chakra needs")));
        QVERIFY(text.indexOf(QStringLiteral("Root Chakra (Muladhara)")) < text.indexOf(QStringLiteral("Heart Chakra (Anahata)")));
        QCOMPARE(text.count(QStringLiteral("This Chakra needs to be opened")), 1);
        for (int i : {1, 2, 4, 5, 6})
            QVERIFY(!text.contains(chakraTitle(i)));
    }

    void questionsAndAnswersFollowTheAskedOrder()
    {
        TestResultScreen *screen = runTest({0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6});
        const QString text = screen->RTB()->toPlainText();
        for (int i = 0; i < 7; ++i)
            QCOMPARE(text.count(QStringLiteral("Your ") + chakraTitle(i) + QStringLiteral(" is ")), 1);
        const QString block = text.mid(text.indexOf(QStringLiteral("Questions-Answers")));
        const AnswerSheet &sheet = chakraTestSheet();
        qsizetype at = 0;
        for (int k = 0; k < 56; ++k) {
            const QString pair = sheet.AskedQuestions[k] + QStringLiteral("\n") + sheet.Answers[k] + QStringLiteral("\n");
            const qsizetype found = block.indexOf(pair, at);
            QVERIFY2(found >= at, qPrintable(QString::number(k)));
            at = found + pair.size();
        }
    }

    void notSureAnswersAreListedAndNeverCount()
    {
        run->openAndStart({5});
        run->answerAll([](int, int) { return 2; });
        TestResultScreen *screen = result();
        QCOMPARE(chakraTestScores()[5], qint16(0));
        QVERIFY(child<QLabel>(screen, QStringLiteral("lblCurve"), 5)->isHidden());
        const QString text = screen->RTB()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Your Third Eye Chakra (Ajna) is UnderActive")));
        QCOMPARE(text.count(QStringLiteral("\nNot Sure\n")), 8);
    }

    void twoRunsInOneSession()
    {
        runTest({2}, {8});
        QCOMPARE(chakraTestScores()[2], qint16(8));
        click(child<QPushButton>(result(), QStringLiteral("cmdChakrasBack")));
        settle();
        TestResultScreen *second = runTest({2}, {2});
        QCOMPARE(chakraTestScores()[2], qint16(2));
        QVERIFY(second->RTB()->toPlainText().contains(QStringLiteral("Your Navel Chakra (Manipura) is UnderActive")));
        QVERIFY(!second->RTB()->toPlainText().contains(QStringLiteral("is OverActive")));
    }

    void reportsAreWrittenInLinearTime()
    {
#ifdef PADMORA_SANITIZED
        QSKIP("the sanitizers' own cost blurs the ratio; the plain build measures it");
#endif
        // Written in linear time, a second report in the same shown view costs
        // what the first did: twice costs at most two times once. Searching
        // the whole view again after every run makes it quadratic, heading for
        // four times once (three times with this report's share of linear
        // work); the line is drawn between the two.
        runTest({0, 1, 2, 3, 4, 5, 6}, {0, 2, 4, 6, 8, 1, 7});
        const AnswerSheet sheet = chakraTestSheet();
        const ChakraScores scores = chakraTestScores();
        auto cost = [&](int copies) {
            main->closeScreen(screens::kTestResult);
            settle();
            main->setWelcomeVisible(false);
            auto *screen = qobject_cast<TestResultScreen *>(main->openScreen(screens::kTestResult));
            if (!screen)
                return std::numeric_limits<qint64>::max();
            QCoreApplication::processEvents();
            const qint64 start = threadNs();
            for (int i = 0; i < copies; ++i)
                AppendChakraReport(screen->RTB()->document(), sheet, scores);
            const qint64 spent = threadNs() - start;
            // What was written is the report, once per copy, addresses and all.
            if (screen->RTB()->toPlainText().count(QStringLiteral("Questions-Answers")) != copies)
                return std::numeric_limits<qint64>::max();
            return spent;
        };
        qint64 once = std::numeric_limits<qint64>::max();
        qint64 twice = once;
        // The least of several rounds: a busy machine only ever adds.
        for (int round = 0; round < 11; ++round) {
            once = std::min(once, cost(1));
            twice = std::min(twice, cost(2));
        }
        QVERIFY(once > 0 && twice < std::numeric_limits<qint64>::max());
        const QString spent = QStringLiteral("once %1 us, twice %2 us").arg(once / 1000).arg(twice / 1000);
        QVERIFY2(2 * twice < 5 * once, qPrintable(spent));
    }

    void aShortReportLeavesNoScrollBar()
    {
        // While a report is written the view keeps room for its scroll bar;
        // one that fits gives the room back, one that does not keeps the bar.
        main->setWelcomeVisible(false);
        for (const int lines : {2, 200}) {
            auto *screen = qobject_cast<TestResultScreen *>(main->openScreen(screens::kTestResult));
            QVERIFY(screen);
            QTextBrowser *view = screen->RTB();
            writeIntoView(view, [&](QTextDocument *document) {
                ReportWriter writer(document);
                for (int i = 0; i < lines; ++i)
                    writer.run(QStringLiteral("Line %1").arg(i) + kTwo, false, PaletteColour::Black);
            });
            settle();
            QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
            QCOMPARE(view->verticalScrollBar()->isVisible(), lines > 2);
            QCOMPARE(view->toPlainText().count(QStringLiteral("Line ")), lines);
            main->closeScreen(screens::kTestResult);
            settle();
        }
    }

    void addressesAreFoundAndTidied()
    {
        const auto found = findWebAddresses(QStringLiteral(
            "See www.padmora.example/help. Or (https://forum.padmora.example/a_(b)) and ftp://files.example/x, "
            "mail mailto:team@padmora.example! Not file:///etc/passwd nor javascript:alert(1) nor padmora.example"));
        QStringList urls;
        for (const DetectedAddress &a : found)
            urls << a.url.toString();
        QCOMPARE(urls, (QStringList{QStringLiteral("https://www.padmora.example/help"),
                                    QStringLiteral("https://forum.padmora.example/a_(b)"),
                                    QStringLiteral("ftp://files.example/x"),
                                    QStringLiteral("mailto:team@padmora.example")}));
        QVERIFY(!isOpenableAddress(QUrl(QStringLiteral("file:///etc/passwd"))));
        QVERIFY(!isOpenableAddress(QUrl(QStringLiteral("/usr/bin/xterm"))));
        QVERIFY(!isOpenableAddress(QUrl(QStringLiteral("javascript:alert(1)"))));
        QVERIFY(!isOpenableAddress(QUrl(QStringLiteral("http://"))));
    }

    void quotedAddressesAreFoundWithoutTheQuotes()
    {
        const QString text = QStringLiteral(
            "Ask at 'www.padmora.example/help' or \u2018https://forum.padmora.example/x\u2019, "
            "\"www.padmora.example/a\" and \u201chttps://forum.padmora.example/y\u201d. "
            "Quoted twice: '\u2018www.padmora.example/z\u2019'.");
        const auto found = findWebAddresses(text);
        QStringList shown;
        QStringList urls;
        for (const DetectedAddress &a : found) {
            shown << text.mid(a.start, a.length);
            urls << a.url.toString();
        }
        // The link covers the address alone, not the quotes around it.
        QCOMPARE(shown, (QStringList{QStringLiteral("www.padmora.example/help"),
                                     QStringLiteral("https://forum.padmora.example/x"),
                                     QStringLiteral("www.padmora.example/a"),
                                     QStringLiteral("https://forum.padmora.example/y"),
                                     QStringLiteral("www.padmora.example/z")}));
        QCOMPARE(urls, (QStringList{QStringLiteral("https://www.padmora.example/help"),
                                    QStringLiteral("https://forum.padmora.example/x"),
                                    QStringLiteral("https://www.padmora.example/a"),
                                    QStringLiteral("https://forum.padmora.example/y"),
                                    QStringLiteral("https://www.padmora.example/z")}));
    }

    void onlyWebAndMailAddressesAreOpened()
    {
        struct Address {
            const char *text;
            bool opens;
        };
        const Address addresses[] = {
            // Web and mail, whatever the case of the letters, with user
            // names, ports and escapes.
            {"https://www.padmora.example/help", true},
            {"HTTPS://WWW.PADMORA.EXAMPLE/help", true},
            {"Http://forum.padmora.example/", true},
            {"https://ann:secret@forum.padmora.example:8443/a%20b?x=%41#top", true},
            {"ftp://files.padmora.example/x", true},
            {"FTP://ann@files.padmora.example:2121/%7Eann/", true},
            {"mailto:team@padmora.example", true},
            {"MAILTO:team%40padmora.example", true},
            // A host, but neither web nor mail: nothing is ever handed on.
            {"file://localhost/usr/bin/xterm", false},
            {"FILE://localhost/usr/bin/xterm", false},
            {"file://localhost/usr/bin/%78term", false},
            {"File://ann@localhost:22/usr/bin/xterm", false},
            {"smb://server/share", false},
            {"SMB://server/share", false},
            {"smb://ann:secret@server:445/share%20name/x.exe", false},
            {"ssh://host.example/", false},
            {"SSH://root@host.example:2222/", false},
            {"sftp://host.example/x", false},
            {"sftp://ann%40home@host.example:22/%2e%2e/etc/passwd", false},
            {"vnc://host.example", false},
            {"VNC://ann@host.example:5901", false},
            {"telnet://host.example:23", false},
            {"nfs://server/export", false},
            // No host at all.
            {"file:///etc/passwd", false},
            {"/usr/bin/xterm", false},
            {"javascript:alert(1)", false},
            {"http://", false},
        };
        for (const Address &a : addresses)
            QVERIFY2(isOpenableAddress(QUrl(QString::fromLatin1(a.text))) == a.opens, a.text);

        // In a report's text, only the web and mail addresses become links.
        QStringList texts;
        QList<QUrl> openable;
        for (const Address &a : addresses) {
            texts << QString::fromLatin1(a.text);
            if (a.opens)
                openable << QUrl(QString::fromLatin1(a.text));
        }
        QList<QUrl> found;
        for (const DetectedAddress &d : findWebAddresses(texts.join(QLatin1Char(' '))))
            found << d.url;
        QCOMPARE(found, openable);

        // A link in the view with each address, pressed as a user would: only
        // web and mail addresses reach the desktop.
        TestResultScreen *screen = runTest({0}, {3});
        QVERIFY(screen);
        QTextBrowser *view = screen->RTB();
        QList<QUrl> expected;
        for (const Address &a : addresses) {
            const QString address = QString::fromLatin1(a.text);
            QTextCursor end(view->document());
            end.movePosition(QTextCursor::End);
            end.insertBlock();
            QTextCharFormat link;
            link.setAnchor(true);
            link.setAnchorHref(address);
            end.insertText(QStringLiteral("press here"), link);
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
            const QPoint at = pointOf(view, view->document()->characterCount() - 5);
            QVERIFY2(view->anchorAt(at) == address, a.text);
            QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
            if (a.opens)
                expected << QUrl(address);
            QVERIFY2(fake->opened == expected, a.text);
        }
    }

    void aPressOnAnAddressOpensItOnce()
    {
        TestResultScreen *screen = runTest({0}, {3});
        QTextBrowser *view = screen->RTB();
        QTextCursor end(view->document());
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral("More at www.padmora.example/chakras. Or padmora.example."));
        const int at = int(view->toPlainText().indexOf(QStringLiteral("www.padmora"))) + 2;
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        const QPoint p = pointOf(view, at);
        QWidget *viewport = view->viewport();

        QCOMPARE(view->anchorAt(p), QStringLiteral("https://www.padmora.example/chakras"));
        QTest::mouseMove(viewport, p);
        QVERIFY(fake->opened.isEmpty());
        QTest::mousePress(viewport, Qt::LeftButton, {}, p);
        QCOMPARE(fake->opened, QList<QUrl>{QUrl(QStringLiteral("https://www.padmora.example/chakras"))});
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, p);
        QCOMPARE(fake->opened.size(), 1);
        QTest::mousePress(viewport, Qt::RightButton, {}, p);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, p);
        QCOMPARE(fake->opened.size(), 1);

        // Text the view does not take for an address is not clickable.
        const int plain = int(view->toPlainText().indexOf(QStringLiteral("Or padmora"))) + 5;
        QVERIFY(view->anchorAt(pointOf(view, plain)).isEmpty());
        QTest::mousePress(viewport, Qt::LeftButton, {}, pointOf(view, plain));
        QCOMPARE(fake->opened.size(), 1);
    }

    void theLinkCoversTheAddressToItsLastCharacterAndNoFurther()
    {
        TestResultScreen *screen = runTest({0}, {3});
        QTextBrowser *view = screen->RTB();
        QTextCursor end(view->document());
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral("Read www.padmora.example/chakras, then rest."));
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        // The middle of a character, between the caret before it and after it.
        auto middleOf = [&](int position) {
            return (pointOf(view, position) + pointOf(view, position + 1)) / 2 - QPoint(3, 0);
        };
        const int last = int(view->toPlainText().indexOf(QStringLiteral("chakras,"))) + 6;
        QCOMPARE(view->toPlainText().at(last), QLatin1Char('s'));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, middleOf(last));
        QCOMPARE(fake->opened, QList<QUrl>{QUrl(QStringLiteral("https://www.padmora.example/chakras"))});
        QVERIFY(view->anchorAt(middleOf(last + 1)).isEmpty());  // the comma
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, middleOf(last + 1));
        QCOMPARE(fake->opened.size(), 1);
    }

    void aLinkToALocalFileIsNeverOpened()
    {
        TestResultScreen *screen = runTest({0}, {3});
        QTextBrowser *view = screen->RTB();
        QTextCursor end(view->document());
        end.movePosition(QTextCursor::End);
        end.insertHtml(QStringLiteral("<a href=\"file:///usr/bin/xterm\">run me</a>"));
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        const int at = int(view->toPlainText().indexOf(QStringLiteral("run me"))) + 2;
        QCOMPARE(view->anchorAt(pointOf(view, at)), QStringLiteral("file:///usr/bin/xterm"));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, pointOf(view, at));
        QVERIFY(fake->opened.isEmpty());
    }

    void linksWorkAfterClosingAndReopening()
    {
        for (int round = 0; round < 2; ++round) {
            TestResultScreen *screen = runTest({0}, {3});
            QVERIFY(hasLinkHandling(screen->RTB()));
            QTextCursor end(screen->RTB()->document());
            end.movePosition(QTextCursor::End);
            end.insertText(QStringLiteral("https://forum.padmora.example/round"));
            screen->RTB()->verticalScrollBar()->setValue(screen->RTB()->verticalScrollBar()->maximum());
            const int at = int(screen->RTB()->toPlainText().indexOf(QStringLiteral("https://forum"))) + 4;
            QTest::mousePress(screen->RTB()->viewport(), Qt::LeftButton, {}, pointOf(screen->RTB(), at));
            QCOMPARE(fake->opened.size(), round + 1);
            QPointer<QTextBrowser> view(screen->RTB());
            click(child<QPushButton>(screen, QStringLiteral("cmdChakrasBack")));
            // Nothing of the handling stays behind once the screen is closed.
            QVERIFY(linkHook().handler.isNull());
            QVERIFY(!view || !hasLinkHandling(view));
            settle();
        }
    }

    void theTestInGerman()
    {
        QVERIFY(installTranslationFile(QStringLiteral(":/padmora/i18n/padmora_de.qm"), QStringLiteral("de")));
        struct Leave {
            ~Leave() { removeTranslations(); }
        } leave;
        main->setWelcomeVisible(false);
        Form *start = main->openScreen(chakraTestProgram().startScreen);
        QVERIFY(start);
        QCOMPARE(child<QCheckBox>(start, QStringLiteral("chkChakras"), 5)->text(), QStringLiteral("Stirnchakra (Ajna)"));
        QCOMPARE(child<QPushButton>(start, QStringLiteral("cmdTest"))->text(), QStringLiteral("TEST STARTEN"));
        const auto *label3 = start->findChild<ParagraphLabel *>(QStringLiteral("Label3"));
        QVERIFY(label3);
        const QStringList intro = label3->paragraphs();
        QVERIFY(intro.value(0).contains(QStringLiteral("Besuchen Sie das Padmora-Forum unter %1:").arg(forumUrl().host())));
        QCOMPARE(intro.value(1), QStringLiteral("Zu jedem Chakra gibt es 8 Fragen. Sie können den Test für einzelne "
                                                "Chakren machen oder in jeder Zusammenstellung, die Ihnen zusagt."));
        click(child<QPushButton>(start, QStringLiteral("cmdTest")));
        QCOMPARE(fake->messages.size(), 1);
        QCOMPARE(fake->messages[0].text, QStringLiteral("Bitte wählen Sie mindestens ein Chakra aus"));

        QVERIFY(run->start({0, 3}));
        QCOMPARE(run->caption(), QStringLiteral("Frage Nr. 1 von 16"));
        QCOMPARE(run->option(0)->text(), QStringLiteral("Ja"));
        QVERIFY(child<QGroupBox>(run->questions(), QStringLiteral("fraAnswers"))
                    ->accessibleName()
                    .startsWith(QStringLiteral("Frage Nr. 1 von 16. ")));
        QCOMPARE(run->option(2)->text(), QStringLiteral("Nicht sicher"));
        QVERIFY(run->answerAll({{0, 1}, {3, 4}}));
        TestResultScreen *screen = result();
        QVERIFY(screen);
        QCOMPARE(child<QLabel>(screen, QStringLiteral("Label1"))->text(), QStringLiteral("Ergebnisse des Chakra-Tests"));
        QCOMPARE(child<QLabel>(screen, QStringLiteral("Label2"))->text(), QStringLiteral("Wurzel"));
        QCOMPARE(child<QLabel>(screen, QStringLiteral("lblCurve"), 0)->accessibleName(),
                 QStringLiteral("Wurzelchakra (Muladhara): 1 von 8, unteraktiv"));
        QCOMPARE(child<QLabel>(screen, QStringLiteral("lblCurve"), 3)->accessibleName(),
                 QStringLiteral("Herzchakra (Anahata): 4 von 8, offen"));
        QCOMPARE(child<QLabel>(screen, QStringLiteral("Label3"))->accessibleDescription(),
                 QStringLiteral("Sakralchakra (Swadhisthanna): nicht getestet"));
        const QString report = screen->RTB()->toPlainText();
        QVERIFY(report.startsWith(QStringLiteral("Wurzelchakra (Muladhara)\nDieses Chakra ist das Wurzelzentrum")));
        QVERIFY(report.contains(QStringLiteral("\n\nIhr Wurzelchakra (Muladhara) ist unteraktiv\nAngst, Nervosität, "
                                               "Minderwertigkeitsgefühle und Schüchternheit")));
        QVERIFY(report.contains(QStringLiteral("Ihr Herzchakra (Anahata) ist offen\n")));
        QVERIFY(report.contains(QStringLiteral("\n\nFragen und Antworten\n\n")));
        QVERIFY(QRegularExpression(QStringLiteral("\nHaben Sie einen guten Orientierungssinn\\?\n(Ja|Nein|Nicht sicher)\n"))
                    .match(report)
                    .hasMatch());
        QCOMPARE(child<QPushButton>(screen, QStringLiteral("cmdChakrasBack"))->text(), QStringLiteral("&Zurück"));
        click(child<QPushButton>(screen, QStringLiteral("cmdChakrasBack")));
        settle();

        // Without the catalogue the same screens are English again.
        removeTranslations();
        start = main->openScreen(chakraTestProgram().startScreen);
        QCOMPARE(child<QPushButton>(start, QStringLiteral("cmdTest"))->text(), QStringLiteral("START TEST"));
        QCOMPARE(child<QCheckBox>(start, QStringLiteral("chkChakras"), 5)->text(), QStringLiteral("Third Eye Chakra (Ajna)"));
    }
};

PADMORA_TEST_MAIN(TestResultTest)
#include "tst_testresult.moc"
