#pragma once
// The toolkit's own text: the standard error box for a failure that carries no text.

namespace kestrel::ui::messages {

inline constexpr char kUnknownError[] =
    "Действие прервано из-за неизвестной ошибки. Повторите попытку.";

}  // namespace kestrel::ui::messages
