#include "platform/messageboxes.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "core/failure.h"
#if __has_include("platform/textcodec.h")
#include "platform/textcodec.h"
#define VELMIRA_HAS_TEXTCODEC 1
#endif

namespace velmira {
namespace {

QString Display(const std::string& bytes)
{
#ifdef VELMIRA_HAS_TEXTCODEC
    return FromData(bytes);
#else
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
#endif
}

QString ProgramTitle()
{
    QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty() && !QCoreApplication::arguments().isEmpty())
        path = QCoreApplication::arguments().constFirst();
    return QString::fromStdString(ApplicationTitle(path.toStdString()));
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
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

} // namespace velmira
