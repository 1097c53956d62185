/*
 * Builds the English of a Message from the inside out: its arguments first, each by the same
 * recursion, then the count in its template, and last the numbered markers through FillIn.
 */
#include "kit/Message.h"

namespace kit {

std::string Message::English() const
{
    if (!form) return plain;
    std::vector<std::string> shown;
    for (const Message &arg : args) shown.push_back(arg.English());
    return FillIn(EnglishForm(), shown);
}

std::string Message::EnglishForm() const
{
    if (!count) return form;
    std::string counted = *count == 1 && one ? one : form;
    // The search resumes at the number just put in, which holds no "%n", so the loop ends. A count
    // of 3 turns "%n files in %1" into "3 files in %1", leaving %1 for FillIn.
    for (std::size_t at = counted.find("%n"); at != std::string::npos; at = counted.find("%n", at))
        counted.replace(at, 2, std::to_string(*count));
    return counted;
}

Message Text(const char *form, std::vector<Message> args)
{
    Message message;
    // Only the pointer is kept, so the template must outlive the message, as a string literal
    // does.
    message.form = form;
    message.args = std::move(args);
    return message;
}

Message Counted(int count, const char *one, const char *many, std::vector<Message> args)
{
    Message message = Text(many, std::move(args));
    message.count = count;
    message.one = one;
    return message;
}

std::vector<std::string> English(const std::vector<Message> &messages)
{
    std::vector<std::string> texts;
    for (const Message &message : messages) texts.push_back(message.English());
    return texts;
}

std::string FillIn(const std::string &form, const std::vector<std::string> &args)
{
    std::string text;
    for (std::size_t i = 0; i < form.size(); ++i) {
        // Zero stands for "no marker here". A single digit is read, so "%10" is argument 1
        // followed by a 0.
        const std::size_t n = form[i] == '%' && i + 1 < form.size() && form[i + 1] >= '1' && form[i + 1] <= '9'
                                  ? static_cast<std::size_t>(form[i + 1] - '0')
                                  : 0;
        if (n >= 1 && n <= args.size()) {
            text += args[n - 1];
            ++i;
        } else {
            text += form[i];
        }
    }
    return text;
}

}  // namespace kit
