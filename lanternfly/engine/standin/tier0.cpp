// Stand-in for the engine library tier0: console output for the test host.
#include "engine/tier0.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

ConsoleOutputHandler s_handler = nullptr;

void Emit(ConsoleOutputKind kind, const char *format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0)
        return;
    std::string text(static_cast<size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    if (s_handler)
        s_handler(kind, text.c_str());
    else
        std::fputs(text.c_str(), stdout);
}

}  // namespace

extern "C" {

void Msg(const char *pMsg, ...)
{
    va_list args;
    va_start(args, pMsg);
    Emit(CONSOLE_OUTPUT_MSG, pMsg, args);
    va_end(args);
}

void Log(const char *pMsg, ...)
{
    va_list args;
    va_start(args, pMsg);
    Emit(CONSOLE_OUTPUT_LOG, pMsg, args);
    va_end(args);
}

void SetConsoleOutputHandler(ConsoleOutputHandler handler) { s_handler = handler; }
}
