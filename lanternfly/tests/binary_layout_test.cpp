// Our declarations against the engine's binary interface, as published for
// the 64-bit Linux server (GCC, Itanium C++ ABI). Every number here is written
// out from the published layout, never taken from our own headers: a slot or
// field that moves fails its line.
//
// A pointer to a virtual member function holds 1 + the slot's byte offset in
// the table (8 bytes a slot), and a pointer to a data member holds the field's
// offset; both are read back to get the slot and the offset.
#include "engine/command.h"
#include "engine/convar.h"
#include "engine/edict.h"
#include "engine/eiface.h"
#include "engine/globalvars.h"
#include "engine/icvar.h"
#include "engine/ihltvdirector.h"
#include "engine/igameevents.h"
#include "engine/interface.h"
#include "engine/iplayerinfo.h"
#include "engine/iserverplugin.h"
#include "engine/keyvalues.h"
#include "engine/vstdlib.h"
#include "plugin/lanternfly.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

// The slot a pointer to a virtual member function names; -1 when it does not
// name a virtual function or needs a this-adjustment.
template <typename MemberFunction>
long SlotOf(MemberFunction function)
{
    // An Itanium pointer to a member function is two words: a function word and a this-adjustment.
    // Any other size means another ABI, and then the bit test below would be meaningless.
    static_assert(sizeof(function) == 2 * sizeof(std::ptrdiff_t), "Itanium member function pointer");
    std::ptrdiff_t raw[2];
    // memcpy is the defined way to read the pointer's bytes, because a member function pointer
    // cannot be cast to integers.
    std::memcpy(raw, &function, sizeof raw);
    // An odd function word marks a virtual function, since real code addresses are even. A nonzero
    // adjustment means the slot belongs to a base table that is not at the object's address. Both
    // cases return -1, so the expectation fails instead of reading a wrong slot.
    if ((raw[0] & 1) == 0 || raw[1] != 0)
        return -1;
    // Removes the marker bit and divides by the 8-byte slot. For example, ServerCommand's expected
    // 36 corresponds to a function word of 289, and (289 - 1) / 8 = 36.
    return static_cast<long>((raw[0] - 1) / 8);
}

// The class is deduced from the member pointer, so a call needs no template arguments.
template <typename Class, typename Field>
long OffsetOf(Field Class::*field)
{
    std::ptrdiff_t raw;
    // An Itanium data member pointer is a single word that holds the field's byte offset.
    static_assert(sizeof(field) == sizeof raw, "Itanium data member pointer");
    std::memcpy(&raw, &field, sizeof raw);
    return static_cast<long>(raw);
}

// Where the Base part of a Derived object starts.
template <typename Derived, typename Base>
long BaseOffset()
{
    // The storage is never constructed or read; it only supplies an address with the right
    // alignment and size for the conversion below.
    alignas(Derived) static unsigned char storage[sizeof(Derived)];
    Derived *derived = reinterpret_cast<Derived *>(storage);
    // A non-virtual base conversion adds a fixed offset, so subtracting the storage address gives
    // it. For Lanternfly, the listener base comes out at 8, which holds only while the callbacks
    // part is just its one table pointer.
    return static_cast<long>(reinterpret_cast<unsigned char *>(static_cast<Base *>(derived)) - storage);
}

// Each line of a test is one Fact, which pairs the published number with the number read from the
// declaration.
struct Fact
{
    // The label printed when the line fails, so a failure names the slot or field rather than a
    // position in the list.
    const char *what;
    long expected;  // from the published layout
    // Values from sizeof are constants that fit in long, so brace initialization accepts them
    // without a narrowing error.
    long actual;    // from our declaration
};

void ExpectFacts(std::initializer_list<Fact> facts)
{
    // EXPECT_EQ keeps going after a mismatch, so one run reports every moved slot or field, not
    // only the first.
    for (const Fact &fact : facts)
        EXPECT_EQ(fact.actual, fact.expected) << fact.what;
}

// Only the slots the plugin relies on are listed; the slots between them are not checked.
TEST(BinaryLayout, EngineServerSlots)
{
    ExpectFacts({
        {"IVEngineServer::ChangeLevel", 0, SlotOf(&IVEngineServer::ChangeLevel)},
        {"IVEngineServer::IsMapValid", 1, SlotOf(&IVEngineServer::IsMapValid)},
        {"IVEngineServer::IndexOfEdict", 18, SlotOf(&IVEngineServer::IndexOfEdict)},
        {"IVEngineServer::PEntityOfEntIndex", 19, SlotOf(&IVEngineServer::PEntityOfEntIndex)},
        {"IVEngineServer::ServerCommand", 36, SlotOf(&IVEngineServer::ServerCommand)},
        {"IVEngineServer::ServerExecute", 37, SlotOf(&IVEngineServer::ServerExecute)},
        {"IVEngineServer::GetGameDir", 51, SlotOf(&IVEngineServer::GetGameDir)},
    });
    // A virtual destructor would take two slots (complete and deleting) at the front and push
    // every slot above up by 2, so ChangeLevel would no longer be at 0.
    EXPECT_FALSE(std::has_virtual_destructor_v<IVEngineServer>);
}

// IsActive backs CurrentSourceTvState's NotActive answer.
TEST(BinaryLayout, SourceTvDirectorSlots)
{
    // IsActive sits at 2 because the destructor pair comes first.
    ExpectFacts({
        {"IHLTVDirector::IsActive", 2, SlotOf(&IHLTVDirector::IsActive)},
    });
    // Slots 0 and 1 are the destructor pair.
    EXPECT_TRUE(std::has_virtual_destructor_v<IHLTVDirector>);
}

// AddListener is overloaded, and taking the address of an overload set needs a target type, so
// each overload is cast to its own pointer type.
TEST(BinaryLayout, GameEventSlots)
{
    using AddNamed = bool (IGameEventManager::*)(IGameEventListener *, const char *, bool);
    using AddAll = bool (IGameEventManager::*)(IGameEventListener *, bool);
    // The table starts at 2, after the destructor pair. The two AddListener overloads take
    // adjacent slots, the named one first.
    ExpectFacts({
        {"IGameEventManager::LoadEventsFromFile", 2, SlotOf(&IGameEventManager::LoadEventsFromFile)},
        {"IGameEventManager::Reset", 3, SlotOf(&IGameEventManager::Reset)},
        {"IGameEventManager::GetEvent", 4, SlotOf(&IGameEventManager::GetEvent)},
        {"IGameEventManager::AddListener(listener, name, server side)", 5,
         SlotOf(static_cast<AddNamed>(&IGameEventManager::AddListener))},
        {"IGameEventManager::AddListener(listener, server side)", 6,
         SlotOf(static_cast<AddAll>(&IGameEventManager::AddListener))},
        {"IGameEventManager::RemoveListener", 7, SlotOf(&IGameEventManager::RemoveListener)},
        {"IGameEventManager::FireEvent", 8, SlotOf(&IGameEventManager::FireEvent)},
        {"IGameEventManager::FireEventServerOnly", 9, SlotOf(&IGameEventManager::FireEventServerOnly)},
        {"IGameEventManager::FireEventClientOnly", 10, SlotOf(&IGameEventManager::FireEventClientOnly)},
        {"IGameEventListener::FireGameEvent", 2, SlotOf(&IGameEventListener::FireGameEvent)},
    });
    // Slots 0 and 1 of both are the destructor pair.
    EXPECT_TRUE(std::has_virtual_destructor_v<IGameEventManager>);
    // If the listener lost its virtual destructor, FireGameEvent would move to slot 0 and the
    // engine would call the wrong function on the plugin.
    EXPECT_TRUE(std::has_virtual_destructor_v<IGameEventListener>);
}

// IsFakeClient, IsConnected and IsPlayer are the three calls CountHumanPlayers makes on each slot;
// slots 4 to 6, 8 and 9 are not checked.
TEST(BinaryLayout, PlayerInfoSlots)
{
    // GetPlayerInfo at 0 of the manager is the call CountHumanPlayers makes for each edict.
    ExpectFacts({
        {"IPlayerInfo::GetName", 0, SlotOf(&IPlayerInfo::GetName)},
        {"IPlayerInfo::GetUserID", 1, SlotOf(&IPlayerInfo::GetUserID)},
        {"IPlayerInfo::GetNetworkIDString", 2, SlotOf(&IPlayerInfo::GetNetworkIDString)},
        {"IPlayerInfo::GetTeamIndex", 3, SlotOf(&IPlayerInfo::GetTeamIndex)},
        {"IPlayerInfo::IsConnected", 7, SlotOf(&IPlayerInfo::IsConnected)},
        {"IPlayerInfo::IsPlayer", 10, SlotOf(&IPlayerInfo::IsPlayer)},
        {"IPlayerInfo::IsFakeClient", 11, SlotOf(&IPlayerInfo::IsFakeClient)},
        {"IPlayerInfoManager::GetPlayerInfo", 0, SlotOf(&IPlayerInfoManager::GetPlayerInfo)},
        {"IPlayerInfoManager::GetGlobalVars", 1, SlotOf(&IPlayerInfoManager::GetGlobalVars)},
    });
    // Neither player interface has a destructor slot, so both tables start with their first
    // function at 0.
    EXPECT_FALSE(std::has_virtual_destructor_v<IPlayerInfo>);
    EXPECT_FALSE(std::has_virtual_destructor_v<IPlayerInfoManager>);
}

// FindVar has a const and a non-const overload, and the two take different slots; each cast
// selects one of them.
TEST(BinaryLayout, ConsoleSlots)
{
    using FindBase = ConCommandBase *(ICvar::*)(const char *);
    using FindVar = ConVar *(ICvar::*)(const char *);
    using FindVarReadOnly = const ConVar *(ICvar::*)(const char *) const;
    using FindCommand = ConCommand *(ICvar::*)(const char *);
    using GetCommands = ConCommandBase *(ICvar::*)();
    // Slots 0 to 4 are the generic connect, query, init and shutdown functions. The FindVar pair
    // takes 12 and 13, non-const first; slots 11 and 15 are not checked.
    ExpectFacts({
        {"ICvar::Connect", 0, SlotOf(&ICvar::Connect)},
        {"ICvar::Disconnect", 1, SlotOf(&ICvar::Disconnect)},
        {"ICvar::QueryInterface", 2, SlotOf(&ICvar::QueryInterface)},
        {"ICvar::Init", 3, SlotOf(&ICvar::Init)},
        {"ICvar::Shutdown", 4, SlotOf(&ICvar::Shutdown)},
        {"ICvar::AllocateDLLIdentifier", 5, SlotOf(&ICvar::AllocateDLLIdentifier)},
        {"ICvar::RegisterConCommand", 6, SlotOf(&ICvar::RegisterConCommand)},
        {"ICvar::UnregisterConCommand", 7, SlotOf(&ICvar::UnregisterConCommand)},
        {"ICvar::UnregisterConCommands", 8, SlotOf(&ICvar::UnregisterConCommands)},
        {"ICvar::GetCommandLineValue", 9, SlotOf(&ICvar::GetCommandLineValue)},
        {"ICvar::FindCommandBase", 10, SlotOf(static_cast<FindBase>(&ICvar::FindCommandBase))},
        {"ICvar::FindVar", 12, SlotOf(static_cast<FindVar>(&ICvar::FindVar))},
        {"ICvar::FindVar (read-only)", 13, SlotOf(static_cast<FindVarReadOnly>(&ICvar::FindVar))},
        {"ICvar::FindCommand", 14, SlotOf(static_cast<FindCommand>(&ICvar::FindCommand))},
        {"ICvar::GetCommands", 16, SlotOf(static_cast<GetCommands>(&ICvar::GetCommands))},
        {"ICvar::ProcessQueuedMaterialThreadConVarSets", 33, SlotOf(&ICvar::ProcessQueuedMaterialThreadConVarSets)},
    });
    // Without a destructor pair, Connect keeps slot 0.
    EXPECT_FALSE(std::has_virtual_destructor_v<ICvar>);
}

TEST(BinaryLayout, KeyValuesSystemSlots)
{
    // Five consecutive slots from 0.
    ExpectFacts({
        {"IKeyValuesSystem::RegisterSizeofKeyValues", 0, SlotOf(&IKeyValuesSystem::RegisterSizeofKeyValues)},
        {"IKeyValuesSystem::AllocKeyValuesMemory", 1, SlotOf(&IKeyValuesSystem::AllocKeyValuesMemory)},
        {"IKeyValuesSystem::FreeKeyValuesMemory", 2, SlotOf(&IKeyValuesSystem::FreeKeyValuesMemory)},
        {"IKeyValuesSystem::GetSymbolForString", 3, SlotOf(&IKeyValuesSystem::GetSymbolForString)},
        {"IKeyValuesSystem::GetStringForSymbol", 4, SlotOf(&IKeyValuesSystem::GetStringForSymbol)},
    });
    // No destructor slot, so RegisterSizeofKeyValues stays at 0.
    EXPECT_FALSE(std::has_virtual_destructor_v<IKeyValuesSystem>);
}

// The engine calls the plugin through these slots in order, so each of the twenty is pinned.
TEST(BinaryLayout, PluginCallbackSlots)
{
    using S = IServerPluginCallbacks;
    // The slots run 0 to 19 without gaps. The two base offsets at the end confirm that the pointer
    // the factory returns is the callbacks part.
    ExpectFacts({
        {"Load", 0, SlotOf(&S::Load)},
        {"Unload", 1, SlotOf(&S::Unload)},
        {"Pause", 2, SlotOf(&S::Pause)},
        {"UnPause", 3, SlotOf(&S::UnPause)},
        {"GetPluginDescription", 4, SlotOf(&S::GetPluginDescription)},
        {"LevelInit", 5, SlotOf(&S::LevelInit)},
        {"ServerActivate", 6, SlotOf(&S::ServerActivate)},
        {"GameFrame", 7, SlotOf(&S::GameFrame)},
        {"LevelShutdown", 8, SlotOf(&S::LevelShutdown)},
        {"ClientActive", 9, SlotOf(&S::ClientActive)},
        {"ClientDisconnect", 10, SlotOf(&S::ClientDisconnect)},
        {"ClientPutInServer", 11, SlotOf(&S::ClientPutInServer)},
        {"SetCommandClient", 12, SlotOf(&S::SetCommandClient)},
        {"ClientSettingsChanged", 13, SlotOf(&S::ClientSettingsChanged)},
        {"ClientConnect", 14, SlotOf(&S::ClientConnect)},
        {"ClientCommand", 15, SlotOf(&S::ClientCommand)},
        {"NetworkIDValidated", 16, SlotOf(&S::NetworkIDValidated)},
        {"OnQueryCvarValueFinished", 17, SlotOf(&S::OnQueryCvarValueFinished)},
        {"OnEdictAllocated", 18, SlotOf(&S::OnEdictAllocated)},
        {"OnEdictFreed", 19, SlotOf(&S::OnEdictFreed)},
        // The plugin object: the callbacks at its address, the listener right
        // after the first table pointer.
        {"Lanternfly as IServerPluginCallbacks", 0, BaseOffset<Lanternfly, IServerPluginCallbacks>()},
        {"Lanternfly as IGameEventListener", 8, BaseOffset<Lanternfly, IGameEventListener>()},
    });
    // A virtual destructor here would move Load to slot 2 and make every engine callback land on
    // the wrong function.
    EXPECT_FALSE(std::has_virtual_destructor_v<IServerPluginCallbacks>);
    // Both enums cross the interface as 4-byte values, one as a return value and one as an
    // argument.
    EXPECT_EQ(sizeof(PLUGIN_RESULT), 4u);
    // EQueryCvarValueStatus is the status argument to OnQueryCvarValueFinished.
    EXPECT_EQ(sizeof(EQueryCvarValueStatus), 4u);
}

// ConVar inherits from ConCommandBase and IConVar, so it has two tables: ConCommandBase's at
// offset 0 and IConVar's at 48.
TEST(BinaryLayout, ConsoleObjectSlots)
{
    using SetText = void (ConVar::*)(const char *);
    using SetFloat = void (ConVar::*)(float);
    using SetInt = void (ConVar::*)(int);
    using ISetText = void (IConVar::*)(const char *);
    using ISetFloat = void (IConVar::*)(float);
    using ISetInt = void (IConVar::*)(int);
    // ConCommandBase's slots 0 and 1 are its destructor pair, so IsCommand is at 2. ConVar's own
    // slots continue that table from 11. Because a pointer taken through ConVar names a slot in
    // the table at the object's address, GetName reads 5 there, not IConVar's 3.
    ExpectFacts({
        {"ConCommandBase::IsCommand", 2, SlotOf(&ConCommandBase::IsCommand)},
        {"ConCommandBase::IsFlagSet", 3, SlotOf(&ConCommandBase::IsFlagSet)},
        {"ConCommandBase::AddFlags", 4, SlotOf(&ConCommandBase::AddFlags)},
        {"ConCommandBase::GetName", 5, SlotOf(&ConCommandBase::GetName)},
        {"ConCommandBase::GetHelpText", 6, SlotOf(&ConCommandBase::GetHelpText)},
        {"ConCommandBase::IsRegistered", 7, SlotOf(&ConCommandBase::IsRegistered)},
        {"ConCommandBase::GetDLLIdentifier", 8, SlotOf(&ConCommandBase::GetDLLIdentifier)},
        {"ConCommandBase::CreateBase", 9, SlotOf(&ConCommandBase::CreateBase)},
        {"ConCommandBase::Init", 10, SlotOf(&ConCommandBase::Init)},

        {"ConVar::SetValue(text)", 11, SlotOf(static_cast<SetText>(&ConVar::SetValue))},
        {"ConVar::SetValue(float)", 12, SlotOf(static_cast<SetFloat>(&ConVar::SetValue))},
        {"ConVar::SetValue(int)", 13, SlotOf(static_cast<SetInt>(&ConVar::SetValue))},
        {"ConVar::InternalSetValue", 14, SlotOf(&ConVar::InternalSetValue)},
        {"ConVar::InternalSetFloatValue", 15, SlotOf(&ConVar::InternalSetFloatValue)},
        {"ConVar::InternalSetIntValue", 16, SlotOf(&ConVar::InternalSetIntValue)},
        {"ConVar::ClampValue", 17, SlotOf(&ConVar::ClampValue)},
        {"ConVar::ChangeStringValue", 18, SlotOf(&ConVar::ChangeStringValue)},
        {"ConVar::Create_Vtbl", 19, SlotOf(&ConVar::Create_Vtbl)},
        {"ConVar::InternalSetFloatValue2", 20, SlotOf(&ConVar::InternalSetFloatValue2)},
        // The variable keeps the base's slots for the base's operations.
        {"ConVar::GetName", 5, SlotOf(&ConVar::GetName)},
        {"ConVar::IsFlagSet", 3, SlotOf(&ConVar::IsFlagSet)},
        {"ConVar::Init", 10, SlotOf(&ConVar::Init)},

        {"IConVar::SetValue(text)", 0, SlotOf(static_cast<ISetText>(&IConVar::SetValue))},
        {"IConVar::SetValue(float)", 1, SlotOf(static_cast<ISetFloat>(&IConVar::SetValue))},
        {"IConVar::SetValue(int)", 2, SlotOf(static_cast<ISetInt>(&IConVar::SetValue))},
        {"IConVar::GetName", 3, SlotOf(&IConVar::GetName)},
        {"IConVar::IsFlagSet", 4, SlotOf(&IConVar::IsFlagSet)},
        {"ConVar as ConCommandBase", 0, BaseOffset<ConVar, ConCommandBase>()},
        {"ConVar as IConVar", 48, BaseOffset<ConVar, IConVar>()},

        {"ConCommand::AutoCompleteSuggest", 11, SlotOf(&ConCommand::AutoCompleteSuggest)},
        {"ConCommand::CanAutoComplete", 12, SlotOf(&ConCommand::CanAutoComplete)},
        {"ConCommand::Dispatch", 13, SlotOf(&ConCommand::Dispatch)},

        {"IConCommandBaseAccessor::RegisterConCommandBase", 0,
         SlotOf(&IConCommandBaseAccessor::RegisterConCommandBase)},
    });
    // A virtual destructor means the engine can delete these objects through a base pointer.
    EXPECT_TRUE(std::has_virtual_destructor_v<ConCommandBase>);
    // IConVar's table starts at SetValue(text) in slot 0 because it has no destructor pair.
    EXPECT_FALSE(std::has_virtual_destructor_v<IConVar>);
    EXPECT_FALSE(std::has_virtual_destructor_v<IConCommandBaseAccessor>);
}

TEST(BinaryLayout, ConsoleObjectFields)
{
    // The table pointer fills bytes 0 to 7, so m_pNext starts at 8. ConVar's first own field is at
    // 56, which is 48 for the ConCommandBase part plus 8 for IConVar's table pointer. ConCommand's
    // two callbacks follow the 48-byte base at 48 and 56; its bytes 64 to 71 are not checked.
    ExpectFacts({
        {"sizeof(ConCommandBase)", 48, sizeof(ConCommandBase)},
        {"ConCommandBase::m_pNext", 8, OffsetOf(&ConCommandBase::m_pNext)},
        {"ConCommandBase::m_bRegistered", 16, OffsetOf(&ConCommandBase::m_bRegistered)},
        {"ConCommandBase::m_pszName", 24, OffsetOf(&ConCommandBase::m_pszName)},
        {"ConCommandBase::m_pszHelpString", 32, OffsetOf(&ConCommandBase::m_pszHelpString)},
        {"ConCommandBase::m_nFlags", 40, OffsetOf(&ConCommandBase::m_nFlags)},

        {"sizeof(ConVar)", 144, sizeof(ConVar)},
        {"ConVar::m_pParent", 56, OffsetOf(&ConVar::m_pParent)},
        {"ConVar::m_pszDefaultValue", 64, OffsetOf(&ConVar::m_pszDefaultValue)},
        {"ConVar::m_pszString", 72, OffsetOf(&ConVar::m_pszString)},
        {"ConVar::m_StringLength", 80, OffsetOf(&ConVar::m_StringLength)},
        {"ConVar::m_fValue", 84, OffsetOf(&ConVar::m_fValue)},
        {"ConVar::m_nValue", 88, OffsetOf(&ConVar::m_nValue)},
        {"ConVar::m_bHasMin", 92, OffsetOf(&ConVar::m_bHasMin)},
        {"ConVar::m_fMinVal", 96, OffsetOf(&ConVar::m_fMinVal)},
        {"ConVar::m_bHasMax", 100, OffsetOf(&ConVar::m_bHasMax)},
        {"ConVar::m_fMaxVal", 104, OffsetOf(&ConVar::m_fMaxVal)},
        {"ConVar::m_fnChangeCallback", 112, OffsetOf(&ConVar::m_fnChangeCallback)},
        {"ConVar::m_bHasCompMin", 120, OffsetOf(&ConVar::m_bHasCompMin)},
        {"ConVar::m_fCompMinVal", 124, OffsetOf(&ConVar::m_fCompMinVal)},
        {"ConVar::m_bHasCompMax", 128, OffsetOf(&ConVar::m_bHasCompMax)},
        {"ConVar::m_fCompMaxVal", 132, OffsetOf(&ConVar::m_fCompMaxVal)},
        {"ConVar::m_bCompetitiveRestrictions", 136, OffsetOf(&ConVar::m_bCompetitiveRestrictions)},

        {"sizeof(ConCommand)", 72, sizeof(ConCommand)},
        {"ConCommand::m_fnCommandCallback", 48, OffsetOf(&ConCommand::m_fnCommandCallback)},
        {"ConCommand::m_pCompletionCallback", 56, OffsetOf(&ConCommand::m_pCompletionCallback)},

        {"FCVAR_NOTIFY", 0x100, FCVAR_NOTIFY},
        {"FCVAR_NEVER_AS_STRING", 0x1000, FCVAR_NEVER_AS_STRING},
        {"FCVAR_DONTRECORD", 0x20000, FCVAR_DONTRECORD},
    });
}

TEST(BinaryLayout, CommandRecord)
{
    // The sizes add up: the two ints at 0 and 4 take 8 bytes, and three 512-byte arrays follow, 8
    // + 3 × 512 = 1544. m_ppArgv is 512 bytes, which is 64 eight-byte pointers.
    ExpectFacts({
        {"sizeof(CCommand)", 1544, sizeof(CCommand)},
        {"CCommand::m_nArgc", 0, OffsetOf(&CCommand::m_nArgc)},
        {"CCommand::m_nArgv0Size", 4, OffsetOf(&CCommand::m_nArgv0Size)},
        {"CCommand::m_pArgSBuffer", 8, OffsetOf(&CCommand::m_pArgSBuffer)},
        {"CCommand::m_pArgvBuffer", 520, OffsetOf(&CCommand::m_pArgvBuffer)},
        {"CCommand::m_ppArgv", 1032, OffsetOf(&CCommand::m_ppArgv)},
        {"sizeof(CCommand::m_ppArgv)", 512, sizeof(CCommand::m_ppArgv)},
    });
    // Not polymorphic, so there is no table pointer and m_nArgc sits at 0.
    EXPECT_FALSE(std::is_polymorphic_v<CCommand>);
}

TEST(BinaryLayout, GlobalVarsRecord)
{
    // network_protocol is a 4-byte field at 40, and bytes 44 to 47 are padding, so pSaveData lands
    // at 48. mapname, which StartRecording reads through STRING, is an 8-byte string_t at 72.
    ExpectFacts({
        {"sizeof(CGlobalVars)", 112, sizeof(CGlobalVars)},
        {"realtime", 0, OffsetOf(&CGlobalVars::realtime)},
        {"framecount", 4, OffsetOf(&CGlobalVars::framecount)},
        {"absoluteframetime", 8, OffsetOf(&CGlobalVars::absoluteframetime)},
        {"curtime", 12, OffsetOf(&CGlobalVars::curtime)},
        {"frametime", 16, OffsetOf(&CGlobalVars::frametime)},
        {"maxClients", 20, OffsetOf(&CGlobalVars::maxClients)},
        {"tickcount", 24, OffsetOf(&CGlobalVars::tickcount)},
        {"interval_per_tick", 28, OffsetOf(&CGlobalVars::interval_per_tick)},
        {"interpolation_amount", 32, OffsetOf(&CGlobalVars::interpolation_amount)},
        {"simTicksThisFrame", 36, OffsetOf(&CGlobalVars::simTicksThisFrame)},
        {"network_protocol", 40, OffsetOf(&CGlobalVars::network_protocol)},
        {"pSaveData", 48, OffsetOf(&CGlobalVars::pSaveData)},
        {"m_bClient", 56, OffsetOf(&CGlobalVars::m_bClient)},
        {"nTimestampNetworkingBase", 60, OffsetOf(&CGlobalVars::nTimestampNetworkingBase)},
        {"nTimestampRandomizeWindow", 64, OffsetOf(&CGlobalVars::nTimestampRandomizeWindow)},
        {"mapname", 72, OffsetOf(&CGlobalVars::mapname)},
        {"mapversion", 80, OffsetOf(&CGlobalVars::mapversion)},
        {"startspot", 88, OffsetOf(&CGlobalVars::startspot)},
        {"eLoadType", 96, OffsetOf(&CGlobalVars::eLoadType)},
        {"bMapLoadFailed", 100, OffsetOf(&CGlobalVars::bMapLoadFailed)},
        {"deathmatch", 101, OffsetOf(&CGlobalVars::deathmatch)},
        {"coop", 102, OffsetOf(&CGlobalVars::coop)},
        {"teamplay", 103, OffsetOf(&CGlobalVars::teamplay)},
        {"maxEntities", 104, OffsetOf(&CGlobalVars::maxEntities)},
        {"serverCount", 108, OffsetOf(&CGlobalVars::serverCount)},
        {"sizeof(string_t)", 8, sizeof(string_t)},
    });
    // Not polymorphic, so realtime is at 0.
    EXPECT_FALSE(std::is_polymorphic_v<CGlobalVars>);
}

TEST(BinaryLayout, EdictRecord)
{
    // m_fStateFlags at 0 is tested against FL_EDICT_FREE (2) by CountHumanPlayers. The two 16-bit
    // fields at 4 and 6 share one 4-byte word, which puts m_pNetworkable at 8.
    ExpectFacts({
        {"sizeof(edict_t)", 32, sizeof(edict_t)},
        {"m_fStateFlags", 0, OffsetOf(&edict_t::m_fStateFlags)},
        {"m_NetworkSerialNumber", 4, OffsetOf(&edict_t::m_NetworkSerialNumber)},
        {"sizeof(m_NetworkSerialNumber)", 2, sizeof(edict_t::m_NetworkSerialNumber)},
        {"m_EdictIndex", 6, OffsetOf(&edict_t::m_EdictIndex)},
        {"sizeof(m_EdictIndex)", 2, sizeof(edict_t::m_EdictIndex)},
        {"m_pNetworkable", 8, OffsetOf(&edict_t::m_pNetworkable)},
        {"m_pUnk", 16, OffsetOf(&edict_t::m_pUnk)},
        {"freetime", 24, OffsetOf(&edict_t::freetime)},
        {"FL_EDICT_FREE", 2, FL_EDICT_FREE},
    });
    // Not polymorphic, so m_fStateFlags is at offset 0.
    EXPECT_FALSE(std::is_polymorphic_v<edict_t>);
}

TEST(BinaryLayout, KeyValuesRecord)
{
    // m_iValue, m_flValue and m_pValue all sit at 24, so they share the same storage and
    // m_iDataType at 32 says which one is in use. The 1-byte type and the two flags at 33 and 34
    // are followed by padding to 40.
    ExpectFacts({
        {"sizeof(KeyValues)", 64, sizeof(KeyValues)},
        {"m_iKeyName", 0, OffsetOf(&KeyValues::m_iKeyName)},
        {"sizeof(m_iKeyName)", 4, sizeof(KeyValues::m_iKeyName)},
        {"m_sValue", 8, OffsetOf(&KeyValues::m_sValue)},
        {"m_wsValue", 16, OffsetOf(&KeyValues::m_wsValue)},
        {"m_iValue", 24, OffsetOf(&KeyValues::m_iValue)},
        {"m_flValue", 24, OffsetOf(&KeyValues::m_flValue)},
        {"m_pValue", 24, OffsetOf(&KeyValues::m_pValue)},
        {"m_iDataType", 32, OffsetOf(&KeyValues::m_iDataType)},
        {"sizeof(m_iDataType)", 1, sizeof(KeyValues::m_iDataType)},
        {"m_bHasEscapeSequences", 33, OffsetOf(&KeyValues::m_bHasEscapeSequences)},
        {"m_bEvaluateConditionals", 34, OffsetOf(&KeyValues::m_bEvaluateConditionals)},
        {"m_pPeer", 40, OffsetOf(&KeyValues::m_pPeer)},
        {"m_pSub", 48, OffsetOf(&KeyValues::m_pSub)},
        {"m_pChain", 56, OffsetOf(&KeyValues::m_pChain)},
        {"TYPE_NONE", 0, KeyValues::TYPE_NONE},
        {"TYPE_STRING", 1, KeyValues::TYPE_STRING},
        {"TYPE_INT", 2, KeyValues::TYPE_INT},
        {"TYPE_FLOAT", 3, KeyValues::TYPE_FLOAT},
        {"TYPE_PTR", 4, KeyValues::TYPE_PTR},
        {"TYPE_WSTRING", 5, KeyValues::TYPE_WSTRING},
        {"TYPE_COLOR", 6, KeyValues::TYPE_COLOR},
        {"TYPE_UINT64", 7, KeyValues::TYPE_UINT64},
        {"INVALID_KEY_SYMBOL", -1, INVALID_KEY_SYMBOL},
    });
    // Not polymorphic, so m_iKeyName is at 0.
    EXPECT_FALSE(std::is_polymorphic_v<KeyValues>);
}

TEST(BinaryLayout, RegistryAndCodes)
{
    // InterfaceReg is three 8-byte words at 0, 8 and 16, which makes it 24 bytes. The status codes
    // are compared as plain numbers because they cross the interface as integers.
    ExpectFacts({
        {"sizeof(InterfaceReg)", 24, sizeof(InterfaceReg)},
        {"InterfaceReg::m_CreateFn", 0, OffsetOf(&InterfaceReg::m_CreateFn)},
        {"InterfaceReg::m_pName", 8, OffsetOf(&InterfaceReg::m_pName)},
        {"InterfaceReg::m_pNext", 16, OffsetOf(&InterfaceReg::m_pNext)},
        {"IFACE_OK", 0, IFACE_OK},
        {"IFACE_FAILED", 1, IFACE_FAILED},
        {"PLUGIN_CONTINUE", 0, PLUGIN_CONTINUE},
        {"PLUGIN_OVERRIDE", 1, PLUGIN_OVERRIDE},
        {"PLUGIN_STOP", 2, PLUGIN_STOP},
        {"eQueryCvarValueStatus_ValueIntact", 0, eQueryCvarValueStatus_ValueIntact},
        {"eQueryCvarValueStatus_CvarNotFound", 1, eQueryCvarValueStatus_CvarNotFound},
        {"eQueryCvarValueStatus_NotACvar", 2, eQueryCvarValueStatus_NotACvar},
        {"eQueryCvarValueStatus_CvarProtected", 3, eQueryCvarValueStatus_CvarProtected},
    });
}

}  // namespace
