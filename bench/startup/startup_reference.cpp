// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the reader's start-up: a plain Qt window of the main
// window's size and kind of controls (a list of the 114 suras, a read-only
// text pane, a search line, a few buttons), with none of the reader's data,
// skin or fonts. --quit-on-expose ends it once the window is on screen.

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstring>

namespace {

// Quits the application at the window's first exposure.
class QuitOnExpose : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) {
            const auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed())
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }
};

QStringList SuraNames()
{
    // Names that look like the reader's list: Turkish letters, a number each.
    static const char* const stems[] = {
        "Fâtiha", "Bakara", "Âl-i İmrân", "Nisâ", "Mâide", "En'âm", "A'râf", "Enfâl",  "Tevbe", "Yûnus",  "Hûd",
        "Yûsuf",  "Ra'd",   "İbrâhîm",    "Hicr", "Nahl",  "İsrâ",  "Kehf",  "Meryem", "Tâhâ",  "Enbiyâ", "Hac"};
    constexpr int kStems = sizeof stems / sizeof *stems;
    QStringList names;
    for (int i = 0; i < 114; ++i) {
        QString name = QString::fromUtf8(stems[i % kStems]);
        if (i >= kStems)
            name += QStringLiteral(" Şûrası %1").arg(i / kStems + 1);
        names << QStringLiteral("%1. %2").arg(i + 1).arg(name);
    }
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    bool quitOnExpose = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quit-on-expose") == 0)
            quitOnExpose = true;
    }
    QApplication app(argc, argv);

    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Velmira reference"));
    window.setFixedSize(650, 550);

    auto* list = new QListWidget(&window);
    list->setGeometry(21, 81, 242, 421);
    list->addItems(SuraNames());
    list->setCurrentRow(0);

    auto* text = new QTextEdit(&window);
    text->setGeometry(287, 81, 342, 421);
    text->setReadOnly(true);
    text->setPlainText(QStringLiteral("Rahmân ve Rahîm olan Allah'ın adıyla.\n"
                                      "Hamd, âlemlerin Rabbi Allah'a mahsustur.\n"
                                      "O, Rahmân'dır, Rahîm'dir.\n"
                                      "Din gününün sahibidir."));

    auto* search = new QLineEdit(&window);
    search->setGeometry(110, 514, 153, 21);
    search->setPlaceholderText(QStringLiteral("Hızlı Arama"));

    const char* const labels[] = {"Ara", "Geri", "İleri", "Sözlük"};
    int x = 287;
    for (const char* label : labels) {
        auto* button = new QPushButton(QString::fromUtf8(label), &window);
        button->setGeometry(x, 40, 80, 25);
        x += 86;
    }

    window.show();
    if (quitOnExpose && window.windowHandle())
        window.windowHandle()->installEventFilter(new QuitOnExpose(&app));
    return app.exec();
}
