# make run    installs what is missing, builds and starts the game
# make check  installs what is missing, builds and runs every test
# make bench  builds and runs the benchmarks
# make install   builds and installs under /usr/local (as root, or PREFIX=...)
# make package   builds build/brambleroute_1.1_amd64.deb
# make screenshot  grabs the main window in play into docs/screenshot.png

BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build run check bench fuzz install package screenshot clean

all: build

deps:
	@tools/install-deps

build: deps
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/data && ../brambleroute

check: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	tools/run-benchmarks $(BUILD)

install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

package: build
	cmake --build $(BUILD) --target package

# The whole-program test that moves the knight saves what the screen showed.
screenshot: build
	rm -rf $(BUILD)/screenshots && mkdir -p $(BUILD)/screenshots
	BRAMBLEROUTE_SCREENSHOTS=$(abspath $(BUILD))/screenshots BRAMBLEROUTE_BINARY=$(abspath $(BUILD))/brambleroute \
	BRAMBLEROUTE_DATA=$(abspath $(BUILD))/data SDL_AUDIODRIVER=dummy \
	tools/with-xvfb $(BUILD)/tests/app/whole_program_tests --gtest_filter='WholeProgram.KnightStarts*'
	cp $(BUILD)/screenshots/moved.png docs/screenshot.png

fuzz: deps
	cmake -S . -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++ -DBRAMBLEROUTE_FUZZ=ON
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_store_values

clean:
	rm -rf $(BUILD) $(BUILD)-fuzz
