# The two commands of the README; everything else here serves them.
JOBS ?= $(shell nproc)
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all

.PHONY: all deps build build-asan test run bench package

all: build

deps:
	scripts/install-deps

build: deps
	cmake -S . -B build
	cmake --build build -j $(JOBS)

# The logic once more, under AddressSanitizer and UndefinedBehaviorSanitizer.
build-asan: deps
	cmake -S . -B build-asan -DZIFFERLO_WINDOW=OFF -DZIFFERLO_FUZZ=OFF -DZIFFERLO_HARDEN=OFF \
	  -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE) -fno-omit-frame-pointer" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)"
	cmake --build build-asan -j $(JOBS)

test: build build-asan
	ctest --test-dir build --output-on-failure -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

run: build
	build/src/window/zifferlo

# Not part of the tests: the logic beside the standard library, a key press in the window on long
# entries, and start-up beside a bare Qt program with the same controls.
bench: deps
	cmake -S . -B build -DZIFFERLO_BENCH=ON
	cmake --build build -j $(JOBS)
	build/bench/logic_bench
	build/bench/window_bench
	bench/startup build

package: build
	cpack --config build/CPackConfig.cmake -B build/package
