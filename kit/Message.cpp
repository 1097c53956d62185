#include "kit/Message.h"

namespace kit {

std::string Message::English() const
{
    if (!form) return plain;
    std::vector<std::string> shown;
    for (const Message &arg : args) shown.push_back(arg.English());
    return FillIn(form, shown);
}

Message Text(const char *form, std::vector<Message> args)
{
    Message message;
    message.form = form;
    message.args = std::move(args);
    return message;
}

std::string FillIn(const std::string &form, const std::vector<std::string> &args)
{
    std::string text;
    for (std::size_t i = 0; i < form.size(); ++i) {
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
