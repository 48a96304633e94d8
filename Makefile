# The two everyday commands: `make run` and `make test`.
WERROR := $(if $(CI),-DGBX_WERROR=ON,)
JOBS := $(shell nproc)

.PHONY: all run test build build-asan build-fuzz deps-run deps-test package bench clean

all: build

deps-run:
	scripts/install-deps run

deps-test:
	scripts/install-deps test

build: deps-run
	cmake --preset default $(WERROR)
	cmake --build --preset default -j $(JOBS)

run: build
	cd build && ./grudgebox

build-asan: deps-test
	cmake --preset asan $(WERROR)
	cmake --build --preset asan -j $(JOBS)

# The fuzzers need clang and a tree of their own; each runs for a bounded time.
build-fuzz: deps-test
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

test: deps-test build build-asan build-fuzz
	ctest --preset default
	ctest --preset asan
	ctest --preset fuzz

# build/grudgebox_<version>_<arch>.deb
package: build
	cd build && cpack -G DEB

bench: deps-test build
	bench/run

clean:
	rm -rf build build-asan build-fuzz
