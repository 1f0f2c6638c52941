# Dawnset: `make run` builds and opens the window, `make test` builds and runs every test
# headless. Both install the Debian packages they need first.

BUILD_DIR      ?= build
TEST_BUILD_DIR ?= build-test
JOBS           ?= $(shell nproc)
PREFIX         ?= $(HOME)/.local

RUN_PACKAGES  = g++ make cmake ninja-build pkg-config qt6-base-dev libgl-dev fonts-wine fonts-liberation
TEST_PACKAGES = $(RUN_PACKAGES) libgtest-dev libgmock-dev xvfb xauth openbox faketime libfaketime xdotool x11-utils \
                desktop-file-utils
BENCH_PACKAGES = $(RUN_PACKAGES) libbenchmark-dev xvfb openbox python3
FUZZ_PACKAGES  = $(RUN_PACKAGES) clang-14 libclang-rt-14-dev llvm-14

.PHONY: all run test build deps test-deps clean install uninstall bench fuzz

all: build

deps:
	@scripts/install-deps.sh $(RUN_PACKAGES)

test-deps:
	@scripts/install-deps.sh $(TEST_PACKAGES)

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/app/dawnset

test: test-deps
	cmake -S . -B $(TEST_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDAWNSET_TESTS=ON -DDAWNSET_SANITIZE=ON
	cmake --build $(TEST_BUILD_DIR) -j $(JOBS)
	cd $(TEST_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The program goes to $(PREFIX)/lib/dawnset, which must be writable by its user: its
# settings file is saved there. CMake also makes the bin/ link and the desktop entry.
install: build
	cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# Leaves the settings file, lib/dawnset/Dawnsetini.txt.
uninstall:
	scripts/uninstall.sh "$(PREFIX)"

clean:
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR) build-bench build-fuzz

# Benchmarks: Google Benchmark cases, then start-up, memory and idle CPU against a bare
# Qt window under Xvfb. Figures only; nothing fails on them.
bench:
	@scripts/install-deps.sh $(BENCH_PACKAGES)
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DDAWNSET_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target dawnset dawnset_bench bare_window
	build-bench/bench/dawnset_bench
	python3 bench/startup_rss.py build-bench

# libFuzzer targets (clang, ASan, UBSan), 60 s each on a scratch copy of fuzz/corpus/.
fuzz:
	@scripts/install-deps.sh $(FUZZ_PACKAGES)
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DDAWNSET_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target fuzz_time_text fuzz_ini_file
	fuzz/run_fuzzers.sh build-fuzz 60
