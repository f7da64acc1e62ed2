#pragma once
// Kestrel's version, in one place: the window caption, the about box, the version resource of
// kestrel.exe and the name of the release package (scripts/dist.sh) all take it from here.
// Plain defines, so the resource compiler reads them too.
#define KESTREL_VERSION "1.1"
// The same as the four numbers of the version resource: major, minor, patch, build.
#define KESTREL_VERSION_NUMBERS 1, 1, 0, 0
