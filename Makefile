# The two commands of the README; everything else here serves them.
JOBS ?= $(shell nproc)
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all

.PHONY: all deps build build-asan test run

all: build

deps:
	scripts/install-deps

build: deps
	cmake -S . -B build
	cmake --build build -j $(JOBS)

# The logic once more, under AddressSanitizer and UndefinedBehaviorSanitizer.
build-asan: deps
	cmake -S . -B build-asan -DZIFFERLO_WINDOW=OFF -DZIFFERLO_FUZZ=OFF -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE) -fno-omit-frame-pointer" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)"
	cmake --build build-asan -j $(JOBS)

test: build build-asan
	ctest --test-dir build --output-on-failure -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

run: build
	build/src/window/zifferlo
