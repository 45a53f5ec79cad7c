# Wraps CMake: `make test` installs what is missing, configures, builds and runs the tests.
# `make test SANITIZE=1` does the same with AddressSanitizer and UBSan in build-asan/.

JOBS ?= $(shell nproc)
BUILD_TYPE ?= Release

ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-asan
CMAKE_FLAGS += -DMIROVA_SANITIZE=ON -DMIROVA_BUILD_BENCH=OFF
BUILD_TYPE := RelWithDebInfo
else
BUILD_DIR ?= build
endif

XVFB := xvfb-run -a -s "-screen 0 1280x1024x24"

.PHONY: all deps configure build test bench clean

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	$(XVFB) ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench: build
	@echo "Benchmarks are in $(BUILD_DIR)/bench/"

clean:
	rm -rf build build-asan
