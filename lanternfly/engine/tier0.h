// Console output of the engine library tier0.
#pragma once

#define TIER0_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))

extern "C" {
// A message on the server console.
void Msg(const char *pMsg, ...) TIER0_FORMAT(1, 2);
// A message of the log kind on the server console.
void Log(const char *pMsg, ...) TIER0_FORMAT(1, 2);

// tier0 does not print by itself: it formats each message and hands the text
// to one process-wide spew function, which the engine (here the test host)
// installs.
typedef enum
{
    SPEW_MESSAGE = 0,  // from Msg
    SPEW_WARNING = 1,
    SPEW_ASSERT = 2,
    SPEW_ERROR = 3,
    SPEW_LOG = 4,  // from Log
} SpewType;

// What tier0 does after the spew function returns.
typedef enum
{
    SPEW_DEBUGGER = 0,
    SPEW_CONTINUE = 1,
    SPEW_ABORT = 2,
} SpewAnswer;

typedef SpewAnswer (*SpewFunction)(SpewType type, const char *text);

// Installs the spew function for the whole process.
void SpewOutputFunc(SpewFunction function);
// The spew function installed now.
SpewFunction GetSpewOutputFunc(void);
}
