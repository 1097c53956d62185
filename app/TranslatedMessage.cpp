#include "app/TranslatedMessage.h"

#include <QCoreApplication>

namespace {

std::string Translated(const char *context, const kit::Message &message)
{
    if (!message.form) return message.plain;
    std::vector<std::string> args;
    for (const kit::Message &arg : message.args) args.push_back(Translated(context, arg));
    return kit::FillIn(QCoreApplication::translate(context, message.form).toStdString(), args);
}

}  // namespace

QString TranslatedMessage(const char *context, const kit::Message &message)
{
    return QString::fromStdString(Translated(context, message));
}
