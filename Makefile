# Wraps CMake: `make test` installs what is missing, configures, builds and runs the tests.
# `make test SANITIZE=1` does the same with AddressSanitizer and UBSan in build-asan/ (-O1, line
# tables only, the area libraries shared).
# `make bench` builds and runs every benchmark (Release, build/); `make clean` removes the
# build folders (build/, build-asan/, build-clang/, build-fuzz/, build-tsan/).
# `make run [FILE=path [FILE2=path]]` builds the program and starts it on the sample study or on FILE
# (FILE and FILE2: the upper and lower jaw's scans).
# `make tsan` builds the library layers and their tests, and the library-to-all jobs and their
# test, with ThreadSanitizer in build-tsan/ and runs the tests that call the layers from several
# threads at once and those whose jobs place the appliances on several workers.
# `make fuzz` builds every fuzz target with clang in build-fuzz/ (libFuzzer, ASan, UBSan).
# `make clang` builds everything but the benchmarks with clang in build-clang/, warnings as
# errors: the sources compile with both compilers (the tests run with gcc; not part of
# `make test`, as a cold clang build takes as long again).
# `make test` builds the libraries once: the fuzz targets' entry functions are compiled in
# build/ and run there on their corpora (tests fuzz_corpus_*).
# `make tidy` runs clang-tidy (.clang-tidy) on the sources changed since BASE (default: the last
# commit and what is not committed yet) with the compile commands of build/; the test
# style_changed_lines holds the same lines to .clang-format (`git clang-format HEAD~1` mends them).
# The builds in build/ and build-asan/ use -Werror: a compiler warning fails them (WERROR=0 to try something).

JOBS ?= $(shell nproc)
# The tests run two to a core: a window test waits for the window system or its timers
# about half the time it takes, and on two cores one at a time each left them idle by as much.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 2 )))
# Compiler cache entries independent of where the tree is cloned.
export CCACHE_BASEDIR ?= $(CURDIR)
# The compiler cache takes the objects built with a precompiled header only with these.
export CCACHE_SLOPPINESS ?= pch_defines,time_macros
BUILD_TYPE ?= Release
# A compiler warning stops the build (WERROR=0 lets it through while trying something).
WERROR ?= 1
ifeq ($(WERROR),1)
CMAKE_FLAGS += -DMIROVA_WERROR=ON
else
CMAKE_FLAGS += -DMIROVA_WERROR=OFF
endif

ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-asan
CMAKE_FLAGS += -DMIROVA_SANITIZE=ON -DMIROVA_BUILD_BENCH=OFF
BUILD_TYPE := RelWithDebInfo
else
BUILD_DIR ?= build
endif

# The X server of a run does not reset when its last client leaves (-noreset): a reset
# takes a moment in which it refuses new clients, and between test processes it would
# reset over and over.
XVFB := xvfb-run -a -s "-screen 0 1280x1024x24 -noreset"

.PHONY: all deps configure build test bench run clean fuzz tsan tidy clang

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# One CTest run of all the tests, the longest first. The OpenGL tests (label gl) get up to
# three tries each (tests/support/isolate.sh): under a loaded X server a test process now and
# then cannot make any GL context, however long it retries, while the next process can.
# The test processes share one Mesa shader cache (each has a HOME of its own, whose cache
# would start empty): llvmpipe compiles each shader once for the run, not once per process.
# A test that passed only on a later try is named after CTest's summary (the record of
# isolate.sh, MIROVA_RETRIED): a retry keeps the run going, it does not hide the fault.
RETRIED = $(abspath $(BUILD_DIR))/Testing/passed-on-a-retry.txt

test: build
	@mkdir -p $(BUILD_DIR)/Testing && rm -f $(RETRIED)
	@MIROVA_GL_TRIES=3 MIROVA_RETRIED=$(RETRIED) MESA_SHADER_CACHE_DIR=$(abspath $(BUILD_DIR))/Testing/mesa-shader-cache \
		$(XVFB) ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(TEST_JOBS); status=$$?; \
	if [ -s $(RETRIED) ]; then \
		echo "Tests that passed only on a retry ($$(wc -l < $(RETRIED))):"; sed 's/^/\t/' $(RETRIED); \
	fi; exit $$status

# Every library, program and test compiled by clang with -Werror (MIROVA_WERROR); nothing runs.
CLANG_DIR := build-clang

clang: deps
	@CC=clang CXX=clang++ cmake -S . -B $(CLANG_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIROVA_WERROR=ON \
		-DMIROVA_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(CLANG_DIR) -j $(JOBS)

# The libraries the fuzz targets need, instrumented, at -O1 with line tables (quick to build,
# fast enough to fuzz, stack traces with lines); no tests or benchmarks in this build.
FUZZ_DIR := build-fuzz

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
		-DMIROVA_BUILD_FUZZERS=ON -DMIROVA_BUILD_TESTS=OFF -DMIROVA_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers

# The layers of the appliance libraries answer placement calls from worker threads; the
# library-to-all bracket and motion jobs place on several workers of their own.
TSAN_DIR := build-tsan
TSAN_TESTS := platform_kinvale_test platform_solvend_test platform_quillet_test platform_tarnis_test \
	jobs_geometryjobonselectedlibrary_test
# Reports inside Qt, which is not instrumented (see the file).
TSAN_SUPPRESSIONS := $(CURDIR)/tests/support/tsan.supp

tsan: deps
	@cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIROVA_SANITIZE_THREAD=ON \
		-DMIROVA_BUILD_BENCH=OFF -DMIROVA_GROUP_TESTS=OFF $(filter -DMIROVA_WERROR=%,$(CMAKE_FLAGS)) >/dev/null
	@cmake --build $(TSAN_DIR) -j $(JOBS) --target $(TSAN_TESTS)
	TSAN_OPTIONS="halt_on_error=1 suppressions=$(TSAN_SUPPRESSIONS)" ctest --test-dir $(TSAN_DIR) \
		--output-on-failure -j $(JOBS) \
		-R '^(KinvaleLayer|SolvendLayer|QuilletLayer|TarnisLayer|LibraryToAllBracketsTest|LibraryToAllMotionTest|MotionLengthTest)'

# Every benchmark program, built in Release in build/ (whatever SANITIZE says) and run one
# after the other under an X server (the OpenGL one needs it). `make build` and `make test`
# do not build them (target benchmarks). Qt wants a runtime folder of the user's own, which
# a login gives and a bare shell does not: one is made where none is set.
bench: deps
	@cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIROVA_BUILD_BENCH=ON $(filter -DMIROVA_WERROR=%,$(CMAKE_FLAGS)) >/dev/null
	@cmake --build build -j $(JOBS) --target all benchmarks bench_yardsticks
	@benches=$$(find build/bench -type f -name 'bench_*' -perm -u+x | sort); \
	if [ -z "$$benches" ]; then echo "No benchmarks were built (is libbenchmark-dev installed?)"; exit 1; fi; \
	runtime=$${XDG_RUNTIME_DIR:-$$(mktemp -d)}; \
	XDG_RUNTIME_DIR=$$runtime $(XVFB) sh -c 'failed=0; for b in "$$@"; do echo "== $$b"; "$$b" || failed=1; done; exit $$failed' sh $$benches

# `make run` builds the program and opens the sample study (written once into
# the build folder by the sample generator); `make run FILE=path` opens another
# study or model file, `make run FILE=upper.stl FILE2=lower.stl` the two jaws'
# scans as one new study.
SAMPLE := $(BUILD_DIR)/sample/sample.qzt

run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target mirova mirova_samplestudy
	@mkdir -p $(BUILD_DIR)/sample
	@test -f $(SAMPLE) || $(BUILD_DIR)/src/app/mirova_samplestudy $(SAMPLE)
	@runtime=$${XDG_RUNTIME_DIR:-$$(mktemp -d)}; \
	echo $(BUILD_DIR)/src/app/mirova $(if $(FILE),$(abspath $(FILE)),$(SAMPLE)) $(if $(FILE2),$(abspath $(FILE2))); \
	XDG_RUNTIME_DIR=$$runtime $(BUILD_DIR)/src/app/mirova $(if $(FILE),$(abspath $(FILE)),$(SAMPLE)) $(if $(FILE2),$(abspath $(FILE2)))

BASE ?= HEAD~1
tidy: configure
	@./scripts/tidy.py --build $(BUILD_DIR) $(BASE)

clean:
	rm -rf build build-asan build-clang build-fuzz build-tsan
