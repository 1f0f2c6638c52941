# Dawnset: `make run` builds and opens the window, `make test` builds and runs every test
# headless. Both install the Debian packages they need first.

BUILD_DIR      ?= build
TEST_BUILD_DIR ?= build-test
JOBS           ?= $(shell nproc)
PREFIX         ?= $(HOME)/.local

RUN_PACKAGES  = g++ make cmake ninja-build pkg-config qt6-base-dev libgl-dev fonts-wine fonts-liberation
TEST_PACKAGES = $(RUN_PACKAGES) libgtest-dev libgmock-dev xvfb xauth openbox faketime libfaketime xdotool x11-utils \
                desktop-file-utils

.PHONY: all run test build deps test-deps clean install uninstall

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
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR)
