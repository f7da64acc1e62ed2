#include "engine/command.h"

#include <cstring>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

bool CCommand::Tokenize(const char *pCommand)
{
    m_nArgc = 0;
    m_nArgv0Size = 0;
    m_pArgSBuffer[0] = '\0';
    m_pArgvBuffer[0] = '\0';
    if (!pCommand)
        return false;
    const size_t length = std::strlen(pCommand);
    if (length >= COMMAND_MAX_LENGTH)
        return false;
    std::memcpy(m_pArgSBuffer, pCommand, length + 1);

    size_t in = 0;
    size_t out = 0;
    for (;;)
    {
        while (IsBlank(m_pArgSBuffer[in]))
            ++in;
        if (!m_pArgSBuffer[in])
            return true;
        if (m_nArgc == COMMAND_MAX_ARGC)
            break;
        if (m_nArgc == 1)
            m_nArgv0Size = static_cast<int>(in);  // the arguments start here

        // The copy never outgrows the text (each argument gives up a quote or a
        // blank for its terminator); the bounds below only make that certain.
        char *argument = m_pArgvBuffer + out;
        if (m_pArgSBuffer[in] == '"')
        {
            for (++in; m_pArgSBuffer[in] && m_pArgSBuffer[in] != '"' && out + 1 < COMMAND_MAX_LENGTH;)
                m_pArgvBuffer[out++] = m_pArgSBuffer[in++];
            if (m_pArgSBuffer[in] == '"')
                ++in;
        }
        else
        {
            while (m_pArgSBuffer[in] && !IsBlank(m_pArgSBuffer[in]) && out + 1 < COMMAND_MAX_LENGTH)
                m_pArgvBuffer[out++] = m_pArgSBuffer[in++];
        }
        m_pArgvBuffer[out++] = '\0';
        m_ppArgv[m_nArgc++] = argument;
    }
    // Too many arguments for the record: no arguments at all rather than some.
    m_nArgc = 0;
    m_nArgv0Size = 0;
    return false;
}
