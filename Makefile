# The two commands of the README, and the benchmarks. Each installs what is missing first.
JOBS ?= $(shell nproc)

.PHONY: all setup native windows test run bench dist plugin-release fuzz clean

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

# Every test of both presets: the host build natively, the Windows build under Wine; the
# release plugin's tests too; then the release packages, each unpacked into a fresh folder and
# used from there. Where the release plugin cannot be built here, its tests and the server
# package are skipped with the reason.
test: native windows
	JOBS=$(JOBS) scripts/plugin-release.sh --or-skip
	scripts/dist.sh --or-skip-plugin
	ctest --test-dir build/native --output-on-failure -j $(JOBS)
	scripts/run-windows-tests.sh
	scripts/test-dist.sh

# Kestrel under Wine on a demo Steam installation (on Xvfb when there is no display).
run: windows
	DEMO="$(DEMO)" scripts/run-kestrel.sh

bench: native windows
	scripts/bench.sh

# The release packages in dist/: Kestrel's zip, the server plugin's tarball, SHA256SUMS.
dist: windows plugin-release
	scripts/dist.sh

# Every fuzz target (clang, libFuzzer, sanitizers) for FUZZ_SECONDS each; `make test` replays
# the committed inputs without clang.
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/setup.sh fuzz
	cmake --preset fuzz
	cmake --build build/fuzz -j $(JOBS) --target fuzz_targets
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz.sh

clean:
	rm -rf build dist
