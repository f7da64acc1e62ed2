// Console output of the engine library tier0.
#pragma once

#define TIER0_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))

extern "C" {
// A message on the server console.
void Msg(const char *pMsg, ...) TIER0_FORMAT(1, 2);
// A message of the log kind on the server console.
void Log(const char *pMsg, ...) TIER0_FORMAT(1, 2);

// Where tier0 sends its output; the engine (here the test host) installs one.
// Without a handler, output goes to standard output.
typedef enum
{
    CONSOLE_OUTPUT_MSG = 0,
    CONSOLE_OUTPUT_LOG = 1,
} ConsoleOutputKind;
typedef void (*ConsoleOutputHandler)(ConsoleOutputKind kind, const char *text);
void SetConsoleOutputHandler(ConsoleOutputHandler handler);
}
