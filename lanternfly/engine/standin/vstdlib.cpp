// Stand-in for the engine library vstdlib: the process-wide key name table.
#include "engine/vstdlib.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace {

class KeyValuesSystemImpl final : public IKeyValuesSystem
{
public:
    HKeySymbol GetSymbolForString(const char *name, bool bCreate) override
    {
        if (!name)
            return INVALID_KEY_SYMBOL;
        const auto found = m_symbols.find(name);
        if (found != m_symbols.end())
            return found->second;
        if (!bCreate)
            return INVALID_KEY_SYMBOL;
        const HKeySymbol symbol = static_cast<HKeySymbol>(m_names.size());
        m_names.emplace_back(name);
        m_symbols.emplace(m_names.back(), symbol);
        return symbol;
    }

    const char *GetStringForSymbol(HKeySymbol symbol) override
    {
        if (symbol < 0 || static_cast<size_t>(symbol) >= m_names.size())
            return "";
        return m_names[static_cast<size_t>(symbol)].c_str();
    }

private:
    std::deque<std::string> m_names;  // a deque keeps the strings' addresses stable
    std::unordered_map<std::string, HKeySymbol> m_symbols;
};

}  // namespace

extern "C" IKeyValuesSystem *KeyValuesSystem()
{
    static KeyValuesSystemImpl system;
    return &system;
}
