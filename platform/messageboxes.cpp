// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/messageboxes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QRect>

#include "core/failure.h"
#include "platform/textcodec.h"

namespace velmira {
namespace {

QString Display(const std::string& bytes)
{
    return FromData(bytes);
}

QString ProgramTitle()
{
    QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty() && !QCoreApplication::arguments().isEmpty())
        path = QCoreApplication::arguments().constFirst();
    return QString::fromStdString(ApplicationTitle(path.toStdString()));
}

void PlaceOver(QWidget& dialog, const QWidget& parent)
{
    const QRect over = parent.window()->frameGeometry();
    dialog.move(over.center() - dialog.rect().center());
}

// A message box settles its size only as it is shown; each size it takes is
// placed anew, before the window is mapped.
class CentreKeeper : public QObject {
public:
    CentreKeeper(QWidget& dialog, const QWidget& parent) : QObject(&dialog), dialog_(dialog), parent_(parent)
    {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &dialog_ && event->type() == QEvent::Resize)
            PlaceOver(dialog_, parent_);
        return false;
    }

private:
    QWidget& dialog_;
    const QWidget& parent_;
};

} // namespace

void CentreOver(QWidget& dialog, const QWidget* parent)
{
    if (!parent)
        return;
    // Without a window manager the toolkit's own placement can leave the box at
    // the screen's corner; a moved dialog keeps the place it was given.
    dialog.adjustSize();
    PlaceOver(dialog, *parent);
    new CentreKeeper(dialog, *parent);
}

namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    CentreOver(box, parent);
    box.exec();
}

} // namespace

void ShowErrorBox(QWidget* parent, const std::string& message)
{
    ShowBox(parent, QMessageBox::Critical, ProgramTitle(), Display(ErrorBoxText(message)));
}

void ShowUserMessage(QWidget* parent, const std::string& text)
{
    ShowBox(parent, QMessageBox::NoIcon, QStringLiteral("Velmira"), Display(text));
}

void ShowUserMessage(QWidget* parent, QStringView text)
{
    ShowBox(parent, QMessageBox::NoIcon, QStringLiteral("Velmira"), text.toString());
}

} // namespace velmira
