/*
 * Turns a message, a template with nested messages as arguments, into text in the user's language.
 * Arguments are translated first, by recursion, and kit::FillIn then puts them into the translated
 * template.
 */
#include "app/TranslatedMessage.h"

#include <QCoreApplication>

namespace {

std::string Translated(const char *context, const kit::Message &message)
{
    // Without a template the text is passed on untranslated.
    if (!message.form) return message.plain;
    std::vector<std::string> args;
    for (const kit::Message &arg : message.args) args.push_back(Translated(context, arg));
    if (!message.count) return kit::FillIn(QCoreApplication::translate(context, message.form).toStdString(), args);
    const std::string translated = QCoreApplication::translate(context, message.form, nullptr, *message.count).toStdString();
    // Untranslated, the template would say "1 zones": English's own singular stays.
    const std::string english = message.EnglishForm();
    // Qt returns the source text with %n filled in when it finds no translation. Doing the same
    // here and comparing shows that case: for a count of 1, both sides read "1 zones".
    const bool untranslated = translated == QString::fromUtf8(message.form)
                                               .replace(QStringLiteral("%n"), QString::number(*message.count))
                                               .toStdString();
    return kit::FillIn(untranslated ? english : translated, args);
}

}  // namespace

QString TranslatedMessage(const char *context, const kit::Message &message)
{
    return QString::fromStdString(Translated(context, message));
}

QString TranslatedLines(const char *context, const std::vector<kit::Message> &lines)
{
    QString text;
    for (const kit::Message &line : lines) text += TranslatedMessage(context, line) + QLatin1Char('\n');
    return text;
}
