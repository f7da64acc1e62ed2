// Whether SourceTV can record a match now. tv_record records nothing while
// SourceTV is switched off or not running, and the engine says so only on its
// console, so the plugin asks first.
#pragma once

enum class SourceTvState
{
    On,         // switched on and running, or the server cannot be asked
    Off,        // tv_enable is 0
    NotActive,  // tv_enable is 1, but SourceTV does not run (yet)
};

// tv_enable through the engine's console; whether it runs from the game
// server's SourceTV director. What the server does not offer is not held
// against it.
SourceTvState CurrentSourceTvState();

// Once at Load: one Log line when tv_enable is 0.
void ReportSourceTvAtLoad();
