// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What leaves the result pane: printed to a PDF through the print path, saved
// as plain text, HTML and OpenDocument text, all from the lines the pane
// holds, with the marks the pane shows; the keys that open the dialogs, the
// key list, and the toolkit's own texts in Turkish.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/controls/keyhelp.h"
#include "app/resultpane/resultlayout.h"
#include "app/resultpane/resultactions.h"
#include "app/startup/applicationsetup.h"
#include "app/startup/toolkittranslation.h"
#include "fixture.h"
#include "platform/textcodec.h"

using namespace velmira;
using namespace velmira::test;

namespace {

// A line of a saved or printed page: its text and colour (invalid: the
// document's own).
using PageLine = ShownLine;

// The header, the count and a blank line, then the pane's lines in their colours.
QList<PageLine> ExpectedPage(const MainControls& c)
{
    // The colour of a line that is neither blue nor black stays invalid, which matches a saved
    // line that carries no colour of its own.
    QList<PageLine> page{{c.header->text(), QColor()}, {c.count->text(), QColor()}, {QString(), QColor()}};
    for (const ResultLine& line : c.resultPane->Lines()) {
        page.append({FromData(line.text), line.colour == LineColour::Blue    ? QColor(0, 0, 255)
                                          : line.colour == LineColour::Black ? QColor(0, 0, 0)
                                                                             : QColor()});
    }
    return page;
}

// Colours of the header lines are not compared: they are the document's.
QList<PageLine> WithoutTopColours(QList<PageLine> lines)
{
    // The list is a copy, so the caller's lines keep their colours. The limit of 3 covers header,
    // count and blank line; qMin keeps a shorter list, as from a failed read, from being indexed
    // past its end.
    for (int i = 0; i < qMin(3, int(lines.size())); ++i)
        lines[i].colour = QColor();
    return lines;
}

QList<PageLine> LinesOfDocument(const QTextDocument& document)
{
    QList<PageLine> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QColor colour;
        // An empty block has no fragment to read, hence the first test. The colour is that of the
        // block's first fragment, and only if it was set there; otherwise it stays invalid, as
        // ExpectedPage has it.
        if (block.begin() != block.end()
            && block.begin().fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush))
            colour = block.begin().fragment().charFormat().foreground().color();
        lines.append({block.text(), colour});
    }
    return lines;
}

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started, runs over 30 seconds or ends with a non-zero code gives a
    // text naming it and its error output. That text takes the place of the result, so the
    // caller's comparison fails and can show the cause.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The paragraphs of an OpenDocument text, each with the colour its text style gives.
QList<PageLine> LinesOfOdt(const QString& path)
{
    // With -p unzip writes the archive's content.xml to standard output, so nothing is unpacked to
    // disk.
    const QString xml = Run(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("content.xml")});
    QMap<QString, QColor> colours;
    QList<PageLine> lines;
    // One pass is enough, because content.xml has its automatic styles ahead of the body: the
    // colours are known by the time the spans naming them are read.
    QXmlStreamReader reader(xml);
    QString style;
    int depth = 0; // inside a paragraph
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // The properties are a child element of the style and do not repeat its name, so the
            // name is kept until they come.
            if (reader.qualifiedName() == u"style:style")
                style = reader.attributes().value(QStringLiteral("style:name")).toString();
            if (reader.qualifiedName() == u"style:text-properties"
                && reader.attributes().hasAttribute(QStringLiteral("fo:color")))
                colours[style] = QColor(reader.attributes().value(QStringLiteral("fo:color")).toString());
            if (reader.qualifiedName() == u"text:p") {
                lines.append(PageLine());
                depth = 1;
            } else if (depth > 0 && reader.qualifiedName() == u"text:span") {
                const QString name = reader.attributes().value(QStringLiteral("text:style-name")).toString();
                // The first coloured span decides the line's colour and later ones do not change
                // it, much as LinesOfDocument goes by the first fragment.
                if (!lines.last().colour.isValid() && colours.contains(name))
                    lines.last().colour = colours[name];
            } else if (depth > 0 && reader.qualifiedName() == u"text:s") {
                // OpenDocument writes runs of spaces as an element with a count. A text:c of 3
                // adds three spaces; without the attribute toInt gives 0, which qMax raises to the
                // one space it stands for.
                const int count = reader.attributes().value(QStringLiteral("text:c")).toInt();
                lines.last().text += QString(qMax(1, count), u' ');
            }
        } else if (reader.isEndElement() && reader.qualifiedName() == u"text:p") {
            depth = 0;
        } else if (reader.isCharacters() && depth > 0) {
            // Appended, not assigned: a paragraph's text comes in several pieces when spans or
            // space elements divide it. Characters between paragraphs are left out, since depth is
            // 0 there.
            lines.last().text += reader.text();
        }
    }
    return lines;
}

// The texts drawn bold on the mark tint in a document, in order, one a run.
QStringList MarkedInDocument(const QTextDocument& document)
{
    QStringList marked;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Reset for each block, so a mark at the end of one line is not joined to one at the start
        // of the next.
        bool open = false;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            // Both the weight and the tint are required: text that is merely bold, or merely has
            // that background, does not count as a mark.
            const bool mark = format.fontWeight() == QFont::Bold && format.background().color() == MarkTint();
            // A marked fragment right after another marked one continues the same entry, because a
            // run may be split where some other part of the format changes. Unmarked text between
            // them starts a new entry.
            if (mark && open)
                marked.last() += fragment.fragment().text();
            else if (mark)
                marked << fragment.fragment().text();
            open = mark;
        }
    }
    return marked;
}

// The same in an OpenDocument text: the spans whose text style is bold on the tint.
QStringList MarkedInOdt(const QString& path)
{
    const QString xml = Run(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("content.xml")});
    QSet<QString> markStyles;
    QStringList marked;
    QXmlStreamReader reader(xml);
    QString style;
    bool inMark = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QXmlStreamAttributes attributes = reader.attributes();
            if (reader.qualifiedName() == u"style:style")
                style = attributes.value(QStringLiteral("style:name")).toString();
            // Only styles with both properties are collected; they come before the body, so the
            // set is complete when the first span is looked up.
            if (reader.qualifiedName() == u"style:text-properties"
                && attributes.value(QStringLiteral("fo:font-weight")) == u"bold"
                && QColor(attributes.value(QStringLiteral("fo:background-color")).toString()) == MarkTint())
                markStyles.insert(style);
            if (reader.qualifiedName() == u"text:span"
                && markStyles.contains(attributes.value(QStringLiteral("text:style-name")).toString())) {
                inMark = true;
                // Each marked span opens its own entry, and neighbouring spans are not joined as
                // fragments are in MarkedInDocument. A mark written as two spans would thus show
                // up as two texts and fail the comparison.
                marked << QString();
            }
        } else if (reader.isEndElement() && reader.qualifiedName() == u"text:span") {
            // The end of a span ends the mark, which holds as long as marked spans contain no
            // other spans.
            inMark = false;
        } else if (reader.isCharacters() && inMark) {
            marked.last() += reader.text();
        }
    }
    return marked;
}

// A file that cannot be opened gives an empty array, the same as an empty file, so a caller that
// expects content fails in its comparison.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Closes the next modal window of that kind with done(code) once it is up,
// after letting check see it.
template <typename Window>
void WhenUp(std::function<void(Window*)> check)
{
    // To be called before the key press that opens the window: a modal window runs its own event
    // loop inside that press, and only something already waiting, like this timer, can reach it.
    // The check has to close the window itself, or the press does not return.
    auto* timer = new QTimer;
    timer->setInterval(20);
    // The timer pointer and the check are captured by value, as WhenUp has returned by the time
    // the timer fires.
    QObject::connect(timer, &QTimer::timeout, [timer, check] {
        if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
            // Stopped before check runs, so that events handled during the check cannot start it a
            // second time. The timer is inside its own signal here, hence deleteLater and not
            // delete.
            timer->stop();
            timer->deleteLater();
            check(window);
        }
    });
    timer->start();
}

} // namespace

class ResultExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void printedPdfHasTheHeaderAndTheLines();
    void savedFilesHoldTheSameLines_data();
    void savedFilesHoldTheSameLines();
    void marksShownAreSavedAndPrinted_data();
    void marksShownAreSavedAndPrinted();
    void fileEndingChoosesTheFormat_data();
    void fileEndingChoosesTheFormat();
    void savedThroughTheKeyAndItsDialog();
    void saveErrorNamesThePath_data();
    void saveErrorNamesThePath();
    void printKeyOpensTheTurkishPrintDialog();
    void emptyPaneSaysSo();
    void f1ListsTheKeys();
    void paneMenuIsTurkishAndPrints();

private:
    std::unique_ptr<DataFolder> data_;
    std::unique_ptr<TForm1> form_;
    // One folder for the whole run, as Qt Test uses a single object for all test functions and
    // rows. Files of the same name, such as page.pdf or page.html, are written again by later
    // rows.
    ScratchFolder out_;
};

void ResultExportTest::initTestCase()
{
    SetUpApplication(*qApp);
    // The tests that compare the print dialog's buttons and the pane menu's entries with Turkish
    // words depend on this; without the translation the run stops here with a reason.
    QVERIFY2(InstallToolkitTranslation(*qApp), "Qt's Turkish translation is not installed");
}

void ResultExportTest::init()
{
    data_ = std::make_unique<DataFolder>(WindowData());
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // A word's verses: blue reference lines and black verse lines.
    const MainControls c(*form_);
    // The pane must hold real lines, with header and count, before each test: most tests compare
    // against them, and the checks below keep an empty pane from passing as a match of nothing
    // with nothing.
    Click(c.kelimeler);
    ClickNode(c.wordTree, QStringLiteral("rahmet"));
    QVERIFY(!c.resultPane->Lines().empty());
    QVERIFY(!c.header->text().isEmpty());
    QVERIFY(!c.count->text().isEmpty());
}

void ResultExportTest::cleanup()
{
    form_.reset();
    data_.reset();
}

void ResultExportTest::printedPdfHasTheHeaderAndTheLines()
{
    const MainControls c(*form_);
    const QString pdf = QString::fromStdString((out_.Path() / "page.pdf").string());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    form_->Results().Print(printer);

    // The last argument sends the text to standard output, and the encoding is asked for because
    // Run decodes the output as UTF-8.
    const QString text =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(c.header->text()), qPrintable(text));
    QVERIFY(text.contains(c.count->text()));
    // Every line, in the pane's order.
    qsizetype at = text.indexOf(c.count->text());
    for (const ResultLine& line : c.resultPane->Lines()) {
        // Each search starts where the line before was found, so a line printed ahead of its
        // predecessor is not found and gives -1.
        at = text.indexOf(FromData(line.text), at);
        QVERIFY2(at >= 0, qPrintable(FromData(line.text)));
    }
}

void ResultExportTest::savedFilesHoldTheSameLines_data()
{
    // The format travels through the table as an int and is cast back to ExportFormat in the test.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain text, lines only") << int(ExportFormat::PlainText) << "page.txt";
    QTest::newRow("HTML, lines and colours") << int(ExportFormat::Html) << "page.html";
    QTest::newRow("OpenDocument text, lines and colours") << int(ExportFormat::OpenDocument) << "page.odt";
}

void ResultExportTest::savedFilesHoldTheSameLines()
{
    QFETCH(int, format);
    QFETCH(QString, name);
    const MainControls c(*form_);
    const QString path = QString::fromStdString(out_.Path().string()) + u'/' + name;
    QCOMPARE(form_->Results().Save(path, ExportFormat(format)), QString());
    const QList<PageLine> expected = ExpectedPage(c);
    // The pane's own lines, unchanged by saving.
    QCOMPARE(ExpectedPage(c), expected);

    switch (ExportFormat(format)) {
    case ExportFormat::PlainText: {
        QString text;
        // Every line ends in a newline, the last one too, so the blank third line gives two
        // newlines after the count.
        for (const PageLine& line : expected)
            text += line.text + u'\n';
        QCOMPARE(QString::fromUtf8(ReadAll(path)), text);
        break;
    }
    case ExportFormat::Html: {
        QTextDocument document;
        // Read back through a document, so that lines and colours are compared, not the way the
        // markup spells them.
        document.setHtml(QString::fromUtf8(ReadAll(path)));
        QCOMPARE(WithoutTopColours(LinesOfDocument(document)), WithoutTopColours(expected));
        break;
    }
    case ExportFormat::OpenDocument:
        QCOMPARE(WithoutTopColours(LinesOfOdt(path)), WithoutTopColours(expected));
        break;
    }
}

// How the pane came to show its marks.
enum class MarksShown { No, ByTheToggle, ByTheCommand };
// Lets the enum be a column of the test table and be fetched from it; it has to stand at file
// level, outside any function.
Q_DECLARE_METATYPE(MarksShown)

void ResultExportTest::marksShownAreSavedAndPrinted_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<MarksShown>("shown");
    QTest::addColumn<bool>("arabic");
    // The number of marks expected: 3 is the Arabic word and two Turkish ones, 2 the Turkish ones
    // alone, 0 none. The test cuts its list of expected texts by this number.
    QTest::addColumn<int>("marks");
    QTest::newRow("HTML: the Turkish marks and the Arabic's") << "html" << MarksShown::ByTheToggle << true << 3;
    QTest::newRow("OpenDocument text: the same") << "odt" << MarksShown::ByTheToggle << true << 3;
    QTest::newRow("the printed page: the same") << "print" << MarksShown::ByTheToggle << true << 3;
    QTest::newRow("the printed page, marks not shown: none") << "print" << MarksShown::No << true << 0;
    // Here the HighlightMatches toggle is off, and the marks are shown through SetMarksAlwaysShown
    // alone.
    QTest::newRow("the detailed search's marks, always shown") << "html" << MarksShown::ByTheCommand << true << 3;
    QTest::newRow("the Arabic not shown: the Turkish marks") << "odt" << MarksShown::ByTheToggle << false << 2;
    QTest::newRow("HTML, marks not shown: none") << "html" << MarksShown::No << true << 0;
    QTest::newRow("OpenDocument text, marks not shown: none") << "odt" << MarksShown::No << true << 0;
    QTest::newRow("plain text keeps no marks") << "txt" << MarksShown::ByTheToggle << true << 0;
}

void ResultExportTest::marksShownAreSavedAndPrinted()
{
    QFETCH(QString, format);
    QFETCH(MarksShown, shown);
    QFETCH(bool, arabic);
    QFETCH(int, marks);
    const MainControls c(*form_);
    // Sura 2 verse 1 in Arabic, two words, the second marked by a search in it.
    const std::string first = "\xD9\x82\xD9\x8F\xD9\x84\xDB\xA1";
    const std::string second = "\xD9\x87\xD9\x8F\xD9\x88\xD9\x8E";
    data_->Write("arapca/2.txt", first + " " + second + "\r\n");
    ResultView& pane = *c.resultPane;
    {
        // The inner scope ends the batch once both lines are in, before the toggles are set and
        // the pane is asked for anything.
        ResultView::Batch batch(pane);
        pane.Pane().Clear();
        pane.Pane().Append({Cp("Şükür ve rahmet"), LineColour::Black, {2, 1}});
        // Offsets are start and end, the end not included: 0 to 5 is the first word's five
        // letters, and the third word runs from 9 to 15.
        pane.Pane().MarkLastLine(0, 5);
        // Two marks over one word, as two words of a search can give: one mark.
        pane.Pane().MarkLastLine(9, 12);
        // Overlaps the mark from 9 to 12; together they cover 9 to 15, so the whole word is
        // expected once and not as two pieces.
        pane.Pane().MarkLastLine(11, 15);
        // These offsets count UTF-8 bytes. Each word has 8 bytes, so with the space after the
        // first the mark runs from 9 to 17.
        pane.Pane().MarkLastLineArabic(first.size() + 1, first.size() + 1 + second.size());
        pane.Pane().Append({"(BAKARA/1)", LineColour::Blue, {2, 1}});
    }
    // Only one of the two ways is switched on in a row, and neither for MarksShown::No, so each is
    // tested by itself.
    pane.SetMarksAlwaysShown(shown == MarksShown::ByTheCommand);
    pane.Toggles().Set(DisplayToggle::HighlightMatches, shown == MarksShown::ByTheToggle);
    pane.Toggles().Set(DisplayToggle::ArabicText, arabic);
    QCOMPARE(pane.ShowsArabic(), arabic);
    // The Arabic comes first, as its line stands above the verse. With 3 marks mid(0, 3) keeps all
    // the texts, with 2 mid(1, 2) drops the Arabic, and with 0 mid(3, 0) is empty.
    const QStringList expected =
        QStringList{QString::fromStdString(second), QStringLiteral("Şükür"), QStringLiteral("rahmet")}.mid(3 - marks,
                                                                                                           marks);

    const QString path = QString::fromStdString(out_.Path().string()) + QStringLiteral("/page.") + format;
    if (format == u"print") {
        // What the printer is given, and the tint on the PDF it makes.
        const std::unique_ptr<QTextDocument> document = ResultDocument(form_->Results().Page());
        QCOMPARE(MarkedInDocument(*document), expected);
        const QString pdf = QString::fromStdString((out_.Path() / "page.pdf").string());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        form_->Results().Print(printer);
        const QString picture = QString::fromStdString((out_.Path() / "page").string());
        // With -singlefile the picture's name gets only ".png" and no page number, which is the
        // name read back below. Run's answer is not looked at: a failure shows as a null image.
        Run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                         QStringLiteral("-singlefile"), pdf, picture});
        const QImage page(picture + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // A rasteriser may blend the tint's edges; its inside is the tint within a step or two.
        int tinted = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor pixel = page.pixelColor(x, y);
                // The comparison counts as 1 or 0, so tinted becomes the number of pixels within 2
                // of red 255, green 236 and blue 140 in every channel.
                tinted += std::abs(pixel.red() - 255) <= 2 && std::abs(pixel.green() - 236) <= 2
                          && std::abs(pixel.blue() - 140) <= 2;
            }
        }
        // Three marked words of 9-point text at 72 dpi: well over a hundred pixels.
        QVERIFY2(marks > 0 ? tinted > 100 : tinted == 0, qPrintable(QString::number(tinted)));
        // Printing is not an ExportFormat, so this row must not go on to the saving below, where
        // it would be taken for plain text.
        return;
    }
    const ExportFormat as = format == u"html"  ? ExportFormat::Html
                            : format == u"odt" ? ExportFormat::OpenDocument
                                               : ExportFormat::PlainText;
    QCOMPARE(form_->Results().Save(path, as), QString());
    if (as == ExportFormat::Html) {
        const QString html = QString::fromUtf8(ReadAll(path));
        QTextDocument document;
        document.setHtml(html);
        QCOMPARE(MarkedInDocument(document), expected);
        // Looks at the raw file as well: the colour is 255, 236, 140 in hexadecimal, and it must
        // be missing altogether when no marks are shown.
        QCOMPARE(html.contains(QStringLiteral("background-color:#ffec8c")), marks > 0);
    } else if (as == ExportFormat::OpenDocument) {
        QCOMPARE(MarkedInOdt(path), expected);
    } else {
        // The same bytes as with the marks not shown.
        const QByteArray marked = ReadAll(path);
        // The second save goes to the same path, so the first file's bytes had to be read before
        // it.
        pane.Toggles().Set(DisplayToggle::HighlightMatches, false);
        QCOMPARE(form_->Results().Save(path, as), QString());
        QCOMPARE(ReadAll(path), marked);
        // Makes sure the equal bytes are those of a page with the verse in it, since two failed
        // reads would be equal too.
        QVERIFY(QString::fromUtf8(marked).contains(QStringLiteral("Şükür ve rahmet\n")));
    }
}

void ResultExportTest::fileEndingChoosesTheFormat_data()
{
    QTest::addColumn<QString>("path");
    // An index into ExportFilters: 0 is plain text, 1 HTML and 2 OpenDocument text.
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no ending takes the filter's") << "/t/a" << 2 << int(ExportFormat::OpenDocument) << "/t/a.odt";
    QTest::newRow("ending wins over the filter") << "/t/a.html" << 0 << int(ExportFormat::Html) << "/t/a.html";
    QTest::newRow("htm is HTML") << "/t/a.HTM" << 0 << int(ExportFormat::Html) << "/t/a.HTM";
    QTest::newRow("unknown ending gains the filter's") << "/t/a.b" << 0 << int(ExportFormat::PlainText) << "/t/a.b.txt";
}

void ResultExportTest::fileEndingChoosesTheFormat()
{
    QFETCH(QString, path);
    QFETCH(int, filter);
    QFETCH(int, format);
    QFETCH(QString, saved);
    // FormatForSaving also changes the path it is given, adding the filter's ending where needed.
    // So this call comes first, and the path is compared afterwards: "/t/a.b" with filter 0 has
    // become "/t/a.b.txt".
    QCOMPARE(int(FormatForSaving(path, ExportFilters().at(filter))), format);
    QCOMPARE(path, saved);
}

void ResultExportTest::savedThroughTheKeyAndItsDialog()
{
    const QString path = QString::fromStdString((out_.Path() / "key").string());
    QString title;
    // Capturing locals by reference works because the key press below returns only after the
    // dialog has closed, while they are still alive.
    WhenUp<QFileDialog>([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        dialog->selectNameFilter(ExportFilters().at(1));
        dialog->selectFile(path);
        // The dialog leaves its name box alone while that box has the focus,
        // which depends on when the window was activated: type the name in.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(QStringLiteral("key"));
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QTest::keyClick(form_.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(title, QStringLiteral("Sonuçları Kaydet"));
    QTextDocument document;
    // The name was given without an ending and filter 1 is HTML, so the file is looked for as
    // key.html.
    document.setHtml(QString::fromUtf8(ReadAll(path + QStringLiteral(".html"))));
    QCOMPARE(WithoutTopColours(LinesOfDocument(document)), WithoutTopColours(ExpectedPage(MainControls(*form_))));
}

void ResultExportTest::saveErrorNamesThePath_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Turkish letters in the path") << QStringLiteral("sonuç-ğüşİı");
    // The box's text is compared letter by letter, so a name forced through the code page on its
    // way to the message would fail here.
    QTest::newRow("Cyrillic letters in the path, beyond the code page") << QStringLiteral("отчёт");
}

void ResultExportTest::saveErrorNamesThePath()
{
    QFETCH(QString, name);
    // The dialog gives the name without an ending and the HTML filter adds
    // ".html": a folder of that name makes the save fail once the dialog is gone.
    const QString folder = QString::fromStdString(out_.Path().string());
    const QString path = folder + u'/' + name + QStringLiteral(".html");
    QVERIFY(QDir().mkpath(path));
    // A direct save to the same path fetches the reason, so the expected message need not spell
    // out the system's wording. It must fail, or there would be no error to compare.
    const QString reason = form_->Results().Save(path, ExportFormat::Html);
    QVERIFY(!reason.isEmpty());
    WhenUp<QFileDialog>([&](QFileDialog* dialog) {
        dialog->selectNameFilter(ExportFilters().at(1));
        dialog->selectFile(folder + u'/' + name);
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(name);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // Has to exist before the key press, because the error box opens and must be closed while that
    // press is still being handled.
    BoxCloser closer;
    QTest::keyClick(form_.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(closer.Texts(), QStringList{path + QStringLiteral(" kaydedilemedi: ") + reason});
}

void ResultExportTest::printKeyOpensTheTurkishPrintDialog()
{
    QString title;
    QStringList buttons;
    WhenUp<QPrintDialog>([&](QPrintDialog* dialog) {
        title = dialog->windowTitle();
        // The ampersand that marks a button's access key is taken out, so "&İptal" compares as
        // "İptal".
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            buttons << button->text().remove(u'&');
        // Leaves the dialog without printing and lets the key press return.
        dialog->reject();
    });
    QTest::keyClick(form_.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(title, QStringLiteral("Yazdır"));
    QVERIFY2(buttons.contains(QStringLiteral("İptal")), qPrintable(buttons.join(u',')));
}

void ResultExportTest::emptyPaneSaysSo()
{
    const MainControls c(*form_);
    Click(c.konular); // a mode button empties the pane
    QVERIFY(c.resultPane->Lines().empty());
    for (const Qt::Key key : {Qt::Key_P, Qt::Key_S}) {
        form_->activateWindow();
        // The message box of the first round takes the activation from the window, so it is won
        // back before the next key.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // A new one each round, so that its texts are those of this key alone.
        BoxCloser closer;
        QTest::keyClick(form_.get(), key, Qt::ControlModifier);
        QCOMPARE(closer.Texts(), QStringList{QStringLiteral("Sonuç bölmesi boş.")});
    }
}

void ResultExportTest::f1ListsTheKeys()
{
    QStringList keys;
    QString title;
    WhenUp<KeyHelpWindow>([&](KeyHelpWindow* window) {
        title = window->windowTitle();
        auto* table = window->findChild<QTableWidget*>(QStringLiteral("keys"));
        // Without a table the loop is skipped and keys stays empty; the test then fails at the
        // first missing key instead of crashing inside the callback.
        for (int row = 0; table && row < table->rowCount(); ++row)
            keys << table->item(row, 0)->text();
        // Escape has to close the window, otherwise the F1 press below would not return.
        QTest::keyClick(window, Qt::Key_Escape);
    });
    QTest::keyClick(form_.get(), Qt::Key_F1);
    QCOMPARE(title, QStringLiteral("Klavye"));
    for (const char* key :
         {"Tab, Shift+Tab", "Enter, Boşluk", "Escape", "Ctrl+artı, Ctrl+eksi", "Ctrl+0", "Ctrl+P", "Ctrl+S", "F1"})
        QVERIFY2(keys.contains(QString::fromUtf8(key)), key);
}

void ResultExportTest::paneMenuIsTurkishAndPrints()
{
    const MainControls c(*form_);
    QStringList entries;
    QMenu* shown = nullptr;
    // WhenUp looks for modal windows, but a context menu is a popup, so this test polls for one
    // with its own timer.
    auto* timer = new QTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer->stop();
        shown = menu;
        for (const QAction* action : menu->actions())
            entries << action->text().remove(u'&').section(u'\t', 0, 0);
        menu->close();
    });
    timer->start();
    const QPoint at = c.resultPane->viewport()->rect().center();
    // The event is made by hand and sent to the viewport, with the same point in the viewport's
    // and in screen coordinates.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, c.resultPane->viewport()->mapToGlobal(at));
    QApplication::sendEvent(c.resultPane->viewport(), &event);
    // Covers a menu that opens without blocking sendEvent. The pointer is only compared with null
    // and not used further, as the menu may be gone once it is closed.
    QTRY_VERIFY(shown != nullptr);
    // The callback holds references to this function's locals, so the timer must not outlive it.
    delete timer;
    QVERIFY2(entries.contains(QStringLiteral("Kopyala")), qPrintable(entries.join(u',')));
    QVERIFY(entries.contains(QStringLiteral("Tümünü Seç")));
    QVERIFY(entries.contains(QStringLiteral("Yazdır…")));
    QVERIFY(entries.contains(QStringLiteral("Kaydet…")));
}

QTEST_MAIN(ResultExportTest)
#include "resultexport_test.moc"
