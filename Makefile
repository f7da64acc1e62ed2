# The two commands of the README, and the benchmarks. Each installs what is missing first.
JOBS ?= $(shell nproc)

.PHONY: all setup native windows test run bench clean

all: native windows

setup:
	@scripts/setup.sh

native: setup
	cmake --preset native
	cmake --build build/native -j $(JOBS)

windows: setup
	cmake --preset windows
	cmake --build build/windows -j $(JOBS)

# Every test of both presets: the host build natively, the Windows build under Wine.
test: native windows
	ctest --test-dir build/native --output-on-failure -j $(JOBS)
	scripts/run-windows-tests.sh

# Kestrel under Wine on a demo Steam installation (on Xvfb when there is no display).
run: windows
	DEMO="$(DEMO)" scripts/run-kestrel.sh

bench: native windows
	scripts/bench.sh

clean:
	rm -rf build
