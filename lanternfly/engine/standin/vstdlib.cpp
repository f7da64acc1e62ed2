// Stand-in for the engine library vstdlib: the process-wide key-values system
// (key name table and key-values memory).
#include "engine/vstdlib.h"

#include "engine/standin/unused_slot_trap.h"

#include <cstdlib>
#include <deque>
#include <string>
#include <unordered_map>

namespace {

class KeyValuesSystemImpl final : public IKeyValuesSystem
{
public:
    void RegisterSizeofKeyValues(int) override {}

    void *AllocKeyValuesMemory(int size) override
    {
        return size > 0 ? std::malloc(static_cast<size_t>(size)) : nullptr;
    }

    void FreeKeyValuesMemory(void *pMem) override { std::free(pMem); }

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

    UNUSED_SLOT_TRAP("IKeyValuesSystem", 5)
    UNUSED_SLOT_TRAP("IKeyValuesSystem", 6)
    UNUSED_SLOT_TRAP("IKeyValuesSystem", 7)
    UNUSED_SLOT_TRAP("IKeyValuesSystem", 8)
    UNUSED_SLOT_TRAP("IKeyValuesSystem", 9)
    UNUSED_SLOT_TRAP("IKeyValuesSystem", 10)
    UNUSED_SLOT_TRAP("IKeyValuesSystem", 11)
    UNUSED_SLOT_TRAP("IKeyValuesSystem", 12)
    UNUSED_SLOT_TRAP("IKeyValuesSystem", 13)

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
