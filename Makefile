# The two commands of the README; everything else here serves them. Each build is a preset of
# CMakePresets.json, in a folder of its own.
JOBS ?= $(shell nproc)
# The workflow presets' builds and test runs take their jobs from these. Most tests wait for a
# server, a window or another program more than they compute: twice as many tests as cores keep
# the cores busy (on two cores the default build's tests took 144 s two at a time, 60 s four at
# a time; the Windows tests under Wine 121 s and 47 s).
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)
export CTEST_PARALLEL_LEVEL := $(shell expr 2 \* $(JOBS))
# Where make install puts the program: /usr/local for everyone (as root), ~/.local for one user.
PREFIX ?= /usr/local
# How long make fuzz searches, in seconds.
FUZZ_SECONDS ?= 600
# The Wine prefix the toolchain file gives the tests, and the Wine server make test starts for
# them, without Mono, Gecko or the desktop's menu entries that Wine's menu builder would make. What
# Wine writes for its user goes to a home of its own in build-mingw/, removed once the tests end;
# the server's socket to the prefix's temporary folder, where the tests' programs look for it.
WINE_HOME := $(CURDIR)/build-mingw/wine-home
WINE := env -u DBUS_SESSION_BUS_ADDRESS HOME=$(WINE_HOME) XDG_CONFIG_HOME=$(WINE_HOME)/.config \
  XDG_CACHE_HOME=$(WINE_HOME)/.cache XDG_DATA_HOME=$(WINE_HOME)/.local/share \
  XDG_STATE_HOME=$(WINE_HOME)/.local/state XDG_RUNTIME_DIR=$(WINE_HOME)/runtime \
  TMPDIR=$(CURDIR)/build-mingw/wine/tmp WINEPREFIX=$(CURDIR)/build-mingw/wine WINEDEBUG=-all \
  WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=

.PHONY: all deps deps-test deps-bench deps-load build-program build build-asan build-mingw \
  build-libcxx build-nox11 build-bench build-bench-mingw build-fuzz test test-logic test-loaded \
  tidy run install uninstall bench bench-wine fuzz package

# One target at a time: each build runs its own jobs, and make -j would start them all at once.
.NOTPARALLEL:

# The test builds are Ninja's. A folder that an older checkout configured for make holds a cache
# that CMake will not move to another generator: its cache is made afresh, its objects rebuilt.
# So is the sanitizer build's where an older checkout built the logic alone there, whose cache
# keeps the defaults of a build without the window.
NINJA_FOLDERS := build build-asan build-fuzz build-mingw build-libcxx build-nox11
.PHONY: ninja-folders
ninja-folders:
	@for folder in $(NINJA_FOLDERS); do \
	  if [ -f $$folder/CMakeCache.txt ] && \
	    ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' $$folder/CMakeCache.txt; then \
	    echo "$$folder: configured for another generator than Ninja, its cache made afresh"; \
	    rm -rf $$folder/CMakeCache.txt $$folder/CMakeFiles; \
	  fi; \
	done
	@if [ -f build-asan/CMakeCache.txt ] && grep -qx 'ZIFFERLO_FREEDESKTOP:BOOL=OFF' build-asan/CMakeCache.txt; then \
	  echo "build-asan: configured for the logic alone, its cache made afresh for the whole program"; \
	  rm -rf build-asan/CMakeCache.txt build-asan/CMakeFiles; \
	fi

all: build-program

# What building and running need; the tests' and benchmarks' packages come with their targets.
deps:
	scripts/install-deps build

deps-test:
	scripts/install-deps build test

deps-bench:
	scripts/install-deps build bench

deps-load:
	scripts/install-deps build test load

# The program alone, without its tests: what make run starts and make install installs.
build-program: deps
	cmake --preset program
	cmake --build --preset program -j $(JOBS)

# The program with every test and the fuzzer.
build: deps-test ninja-folders
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# The logic, the window, the clipboard readers and the program once more, under AddressSanitizer
# (with LeakSanitizer) and UndefinedBehaviorSanitizer.
build-asan: deps-test ninja-folders
	cmake --preset sanitizers
	cmake --build --preset sanitizers -j $(JOBS)

# Qt for Windows, built once from Debian's source into ~/.cache/zifferlo (ZIFFERLO_CACHE).
.PHONY: windows-qt
# One job more than cores: the compiler waits on the disk now and then.
windows-qt: deps-test
	ZIFFERLO_QT_JOBS=$(shell expr $(JOBS) + 1) scripts/build-windows-qt >/dev/null

# The whole program for Windows, cross-built with MinGW-w64 against that Qt, with its tests, the
# portable folder and the installer; the tests run under Wine.
build-mingw: deps-test windows-qt ninja-folders
	cmake --preset mingw
	cmake --build --preset mingw -j $(JOBS)

# The logic with clang and libc++, macOS's toolchain family.
build-libcxx: deps-test ninja-folders
	cmake --preset libcxx
	cmake --build --preset libcxx -j $(JOBS)

# The program without Xlib, as where there is no X11, and the clipboard's tests, offscreen.
build-nox11: deps-test ninja-folders
	cmake --preset nox11
	cmake --build --preset nox11 -j $(JOBS)

# Each build of the tests is a workflow preset: configured, built and its tests run in turn. First
# clang-tidy over the logic, in seconds, in the build where make tidy checks all of src/, so that
# neither checks a file again that the other found clean. For the Windows tests the Wine prefix is
# set up first, and one Wine server serves them all: a server started and ended with each test
# costs time, and now and then a test's start. Wine's programs get no output of make's to hold
# open.
test: deps-test windows-qt ninja-folders
	cmake --workflow --preset tidy-logic
	cmake --workflow --preset default
	cmake --workflow --preset sanitizers
	mkdir -p build-mingw/wine/tmp
	$(WINE) wineserver --kill 2>/dev/null || true
	rm -rf $(WINE_HOME)
	mkdir -p $(WINE_HOME)/.config $(WINE_HOME)/.cache $(WINE_HOME)/.local/share \
	  $(WINE_HOME)/.local/state
	mkdir -m 700 $(WINE_HOME)/runtime
	$(WINE) wineserver --persistent >/dev/null 2>&1
	$(WINE) wineboot --init >/dev/null 2>&1
	status=0; cmake --workflow --preset mingw || status=$$?; \
	  $(WINE) wineserver --kill; $(WINE) wineserver --wait; rm -rf $(WINE_HOME); exit $$status
	cmake --workflow --preset libcxx
	cmake --workflow --preset nox11

# clang-tidy over all of the program's sources as build-tidy/ compiles them, where make test
# checks the logic alone first: Qt's headers cost clang-tidy ten seconds of a core for each file,
# and Ninja checks again only the files that changed or include a header that did.
tidy: deps-test
	cmake --workflow --preset tidy

# Only the logic's tests, in seconds.
test-logic: build
	ctest --preset logic -j $(JOBS)

# The tests that wait for a time or measure one, ten times in a row on two busy cores.
test-loaded: build deps-load
	scripts/loaded-test build

run: build-program
	build-program/src/app/zifferlo

# Through CMake's install, which lists what it puts in place in build-program/install_manifest.txt;
# make uninstall removes just those files.
install: build-program
	cmake --install build-program --prefix $(PREFIX) --strip

uninstall:
	cmake -DMANIFEST=build-program/install_manifest.txt -P cmake/uninstall.cmake

# Not part of the tests: the logic beside the standard library, a key press in the window on long
# entries, and start-up beside a bare Qt program with the same controls.
build-bench: deps-bench
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)

bench: build-bench
	build-bench/bench/logic_bench
	build-bench/bench/window_bench
	bench/startup build-bench
	bench/startup --fonts build-bench

# The start under Wine with few fonts and many, apart from make bench: it needs Qt for Windows,
# which the first time takes as long to build as all of make test.
build-bench-mingw: deps-bench windows-qt
	cmake --preset bench-mingw
	cmake --build --preset bench-mingw -j $(JOBS)

bench-wine: build-bench-mingw
	bench/startup-wine build-bench-mingw

# The fuzzer built with clang directly, for a search as long as wanted:
# build-fuzz/fuzz/form1_fuzzer.
build-fuzz: deps-test ninja-folders
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

# The open-ended search, on every core for FUZZ_SECONDS; what it finds stays in build-fuzz/fuzz/.
fuzz: build-fuzz
	fuzz/run_fuzzer.sh search build-fuzz/fuzz/form1_fuzzer fuzz/corpus $(FUZZ_SECONDS) \
	  build-fuzz/fuzz/found build-fuzz/fuzz/crashes

package: build-program
	cpack --config build-program/CPackConfig.cmake -B build-program/package
