# The two commands of the README; everything else here serves them.
JOBS ?= $(shell nproc)
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all
# The logic alone, with GoogleTest built from its sources by the toolchain at hand.
LOGIC_ONLY := -DZIFFERLO_WINDOW=OFF -DZIFFERLO_FUZZ=OFF -DZIFFERLO_GTEST_SOURCE=/usr/src/googletest
# The Wine prefix the toolchain file gives the tests.
WINE := env WINEPREFIX=$(CURDIR)/build-mingw/wine WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=

.PHONY: all deps build build-asan build-mingw build-libcxx build-nox11 test run bench package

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

# The logic for Windows, cross-built with MinGW-w64, and the resource file; the tests run under
# Wine.
build-mingw: deps
	cmake -S . -B build-mingw -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
	  $(LOGIC_ONLY)
	cmake --build build-mingw -j $(JOBS)

# The logic with clang and libc++, macOS's toolchain family.
build-libcxx: deps
	cmake -S . -B build-libcxx -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 \
	  -DCMAKE_CXX_FLAGS=-stdlib=libc++ $(LOGIC_ONLY)
	cmake --build build-libcxx -j $(JOBS)

# The whole program without Xlib, as where there is no X11; its window tests run offscreen.
build-nox11: deps
	cmake -S . -B build-nox11 -DZIFFERLO_X11=OFF -DZIFFERLO_FUZZ=OFF
	cmake --build build-nox11 -j $(JOBS)

# For the Windows tests the Wine prefix is set up first, and one Wine server serves them all: a
# server started and ended with each test costs time, and now and then a test's start. Wine's
# programs get no output of make's to hold open.
test: build build-asan build-mingw build-libcxx build-nox11
	ctest --test-dir build --output-on-failure -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)
	mkdir -p build-mingw/wine
	$(WINE) wineserver --kill 2>/dev/null || true
	$(WINE) wineserver --persistent >/dev/null 2>&1
	$(WINE) wineboot --init >/dev/null 2>&1
	status=0; ctest --test-dir build-mingw --output-on-failure -j $(JOBS) || status=$$?; \
	  $(WINE) wineserver --kill; exit $$status
	ctest --test-dir build-libcxx --output-on-failure -j $(JOBS)
	ctest --test-dir build-nox11 --output-on-failure -j $(JOBS) -L 'offscreen|linking'

run: build
	build/src/app/zifferlo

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
