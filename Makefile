# The two commands of the README, and the benchmarks. Each installs what is missing first.
JOBS ?= $(shell nproc)

.PHONY: all setup native windows test run bench dist plugin-release clean

all: native windows

setup:
	@scripts/setup.sh

native: setup
	cmake --preset native
	cmake --build build/native -j $(JOBS)

windows: setup
	cmake --preset windows
	cmake --build build/windows -j $(JOBS)

# Every test of both presets: the host build natively, the Windows build under Wine; then the
# release packages, each unpacked into a fresh folder and used from there.
test: native windows dist
	ctest --test-dir build/native --output-on-failure -j $(JOBS)
	scripts/run-windows-tests.sh
	scripts/test-dist.sh

# Kestrel under Wine on a demo Steam installation (on Xvfb when there is no display).
run: windows
	scripts/run-kestrel.sh

bench: native windows
	scripts/bench.sh

# The release packages in dist/: Kestrel's zip, the server plugin's tarball, SHA256SUMS.
dist: windows plugin-release
	scripts/dist.sh

# STAND-IN, to be replaced by the real target: the release build of the server plugin is to be
# built against an older C library into build/release/lanternfly_tf2.so. Until then this copies
# the host build's plugin there, so that dist packages whatever that target makes.
plugin-release: native
	mkdir -p build/release
	cp build/native/lanternfly/lanternfly_tf2.so build/release/lanternfly_tf2.so

clean:
	rm -rf build dist
