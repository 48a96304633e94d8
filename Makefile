# The two everyday commands: `make run` and `make test`.
WERROR := $(if $(CI),-DGBX_WERROR=ON,)
JOBS := $(shell nproc)

.PHONY: all run check lint test build build-asan build-fuzz deps-run deps-test deps-package package test-trixie bench clean

all: build

deps-run:
	scripts/install-deps run

deps-test:
	scripts/install-deps test

deps-package:
	scripts/install-deps package

# A tree is configured once, and again only when the presets change: `cmake --build`
# reconfigures by itself when a CMake file changes.
build/.configured: CMakePresets.json
	cmake --preset default $(WERROR)
	touch $@

build-asan/.configured: CMakePresets.json
	cmake --preset asan $(WERROR)
	touch $@

build-fuzz/.configured: CMakePresets.json
	cmake --preset fuzz
	touch $@

build: deps-run build/.configured
	cmake --build --preset default -j $(JOBS)

# Only the program and what it loads: a no-op run starts at once.
run: deps-run build/.configured
	cmake --build --preset default -j $(JOBS) --target grudgebox
	cd build && ./grudgebox

build-asan: deps-test build-asan/.configured
	cmake --build --preset asan -j $(JOBS)

# The fuzzers need clang and a tree of their own; each runs for a bounded time.
build-fuzz: deps-test build-fuzz/.configured
	cmake --build --preset fuzz -j $(JOBS)

# The fast unit tests of the default tree, for the edit-compile-test loop.
check: deps-test build
	ctest --preset check

# clang-format and clang-tidy; any finding fails.
lint: deps-test build/.configured
	scripts/lint build

test: deps-test build build-asan build-fuzz lint
	ctest --preset default
	ctest --preset asan
	ctest --preset fuzz

# build/grudgebox_<version>_<arch>.deb, built by Debian's own tools from a copy of the sources.
package: deps-package
	scripts/build-package build

# The Debian 13 stage of CI in a fresh Debian 13 root (root only; about a gigabyte of packages).
test-trixie:
	.ci/trixie

bench: deps-test build
	bench/run

clean:
	rm -rf build build-asan build-fuzz
