// Stand-in for the engine library tier0: formats Msg and Log and hands each
// text to the installed spew function, as the engine's tier0 does.
#include "engine/tier0.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Until the engine installs its own, text goes to standard output.
SpewAnswer PrintToStandardOutput(SpewType, const char *text)
{
    std::fputs(text, stdout);
    return SPEW_CONTINUE;
}

SpewFunction s_spew = PrintToStandardOutput;

void Spew(SpewType type, const char *format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0)
        return;
    std::string text(static_cast<size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    const SpewAnswer answer = s_spew(type, text.c_str());
    // A break into the debugger or an abort ends a process that has no
    // debugger attached; for a message the engine answers "continue".
    if (answer != SPEW_CONTINUE)
    {
        std::fprintf(stderr, "tier0: the spew function answered %d to \"%s\"\n", static_cast<int>(answer),
                     text.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" {

void Msg(const char *pMsg, ...)
{
    va_list args;
    va_start(args, pMsg);
    Spew(SPEW_MESSAGE, pMsg, args);
    va_end(args);
}

void Log(const char *pMsg, ...)
{
    va_list args;
    va_start(args, pMsg);
    Spew(SPEW_LOG, pMsg, args);
    va_end(args);
}

// Null puts back the default.
void SpewOutputFunc(SpewFunction function) { s_spew = function ? function : PrintToStandardOutput; }

SpewFunction GetSpewOutputFunc(void) { return s_spew; }
}
