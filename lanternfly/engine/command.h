// The arguments of a console command, as the engine builds them: the whole
// text, a tokenised copy and the argument pointers into that copy, all inside
// the record (1544 bytes, no table of virtual operations).
#pragma once

class CCommand
{
public:
    enum
    {
        COMMAND_MAX_ARGC = 64,
        COMMAND_MAX_LENGTH = 512,
    };

    CCommand() = default;

    // Splits a console line into arguments: blanks separate them, a pair of
    // double quotes keeps blanks inside one argument. False, leaving no
    // arguments, when the line does not fit the record or has too many.
    bool Tokenize(const char *pCommand);

    int ArgC() const { return m_nArgc; }
    const char **ArgV() const { return m_nArgc ? const_cast<const char **>(m_ppArgv) : nullptr; }
    // The text after the command name.
    const char *ArgS() const { return m_nArgv0Size ? m_pArgSBuffer + m_nArgv0Size : ""; }
    const char *GetCommandString() const { return m_nArgc ? m_pArgSBuffer : ""; }
    // Argument index, or "" when there is none.
    const char *Arg(int index) const { return (index >= 0 && index < m_nArgc) ? m_ppArgv[index] : ""; }
    const char *operator[](int index) const { return Arg(index); }

    // The engine's layout: count, where the arguments start within the text,
    // the text, its tokenised copy, the argument pointers.
    int m_nArgc = 0;
    int m_nArgv0Size = 0;
    char m_pArgSBuffer[COMMAND_MAX_LENGTH] = {};
    char m_pArgvBuffer[COMMAND_MAX_LENGTH] = {};
    const char *m_ppArgv[COMMAND_MAX_ARGC] = {};
};
