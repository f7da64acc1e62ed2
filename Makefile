# The two commands of the README, and the benchmarks. Each installs what is missing first.
JOBS ?= $(shell nproc)

.PHONY: all setup native windows test run bench clean plugin-release fuzz

all: native windows

setup:
	@scripts/setup.sh

native: setup
	cmake --preset native
	cmake --build build/native -j $(JOBS)

windows: setup
	cmake --preset windows
	cmake --build build/windows -j $(JOBS)

# The plugin servers get, build/release/lanternfly_tf2.so: built in a Debian 11
# build root under build/ (made with debootstrap as root, then reused).
plugin-release: setup
	JOBS=$(JOBS) scripts/plugin-release.sh

# Every test of both presets: the host build natively, the Windows build under Wine;
# the release plugin's tests too, skipped with the reason where it cannot be built.
test: native windows
	JOBS=$(JOBS) scripts/plugin-release.sh --or-skip
	ctest --test-dir build/native --output-on-failure -j $(JOBS)
	scripts/run-windows-tests.sh

# Kestrel under Wine on a demo Steam installation (on Xvfb when there is no display).
run: windows
	scripts/run-kestrel.sh

bench: native windows
	scripts/bench.sh

# Every fuzz target (clang, libFuzzer, sanitizers) for FUZZ_SECONDS each; `make test` replays
# the committed inputs without clang.
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/setup.sh fuzz
	cmake --preset fuzz
	cmake --build build/fuzz -j $(JOBS) --target fuzz_targets
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz.sh

clean:
	rm -rf build
