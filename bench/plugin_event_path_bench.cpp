// The plugin's cost on the server's event path. Each case calls the plugin
// the way the engine does; the host's own part (an event manager lookup, a
// recorded command) is kept out where the plugin can be called directly.
#include "host/engine_host.h"

#include "engine/keyvalues.h"

#include <benchmark/benchmark.h>

namespace {

IGameEventListener *Listener(EngineHost &host) { return host.Subscriptions().at(0).listener; }

// An event the plugin receives but ignores: a team name change.
void BM_IgnoredEvent(benchmark::State &state)
{
    EngineHost host(LANTERNFLY_PLUGIN_PATH);
    host.Load();
    KeyValues event("tournament_stateupdate");
    event.SetInt("namechange", 1);
    event.SetInt("readystate", 1);
    IGameEventListener *listener = Listener(host);
    for (auto _ : state)
        listener->FireGameEvent(&event);
}
BENCHMARK(BM_IgnoredEvent);

// An armed round restart: SourceTV, clock, name, safety checks, the demo's
// folder and name on disk, command text, hand-over.
void BM_ArmedRestartRecords(benchmark::State &state)
{
    EngineHost host(LANTERNFLY_PLUGIN_PATH);
    host.SetMapName("cp_sample");
    host.Load();
    host.SetVariable("tv_recorder_dir", "demos");
    host.RecordCommandsWithoutRunningThem();  // each start finds its name free
    KeyValues event("teamplay_restart_round");
    IGameEventListener *listener = Listener(host);
    for (auto _ : state)
    {
        listener->FireGameEvent(&event);
        if (host.Outputs().size() > 4096)
        {
            state.PauseTiming();
            host.ClearOutputs();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ArmedRestartRecords);

// A disconnect on a full 100-slot server during a recording. With humans in
// every slot the count can stop early; with one human among 99 bots every
// slot is looked at (and each disconnect stops, which sends nothing after the
// first).
void BM_DisconnectFullServer(benchmark::State &state, SlotKind others)
{
    EngineHost host(LANTERNFLY_PLUGIN_PATH);
    host.SetMaxClients(100);
    host.SetSlot(1, SlotKind::Human);
    for (int slot = 2; slot <= 100; ++slot)
        host.SetSlot(slot, others);
    host.Load();
    host.FireEvent("teamplay_restart_round");
    IServerPluginCallbacks *plugin = host.Plugin();
    for (auto _ : state)
        plugin->ClientDisconnect(nullptr);
}
BENCHMARK_CAPTURE(BM_DisconnectFullServer, AllHumans, SlotKind::Human);
BENCHMARK_CAPTURE(BM_DisconnectFullServer, OneHumanAmongBots, SlotKind::Bot);

}  // namespace
