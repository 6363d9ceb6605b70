# make run    installs what the game needs, builds the game alone and starts it
# make check  installs what the tests need too, builds everything and runs every test
# make bench  builds and runs the benchmarks
# make build  installs what the game needs and builds the game alone
# make install   builds and installs under /usr/local (as root, or PREFIX=...)
# make package   builds build/brambleroute_1.1_amd64.deb
# make screenshot  grabs the main window in play into docs/screenshot.png
# make sanitize  builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan
#                and runs every test there, then the audio and store tests under
#                ThreadSanitizer in build-tsan (but for the MIDI reader's mutation harness, which
#                has one thread to check and would run for minutes there)

BUILD ?= build
JOBS ?= $(shell nproc)

# Every configure names both switches, so one build folder serves `make run`
# and `make check` in either order.
GAME_ONLY = -DBUILD_TESTING=OFF -DBRAMBLEROUTE_BENCHMARKS=OFF
EVERYTHING = -DBUILD_TESTING=ON -DBRAMBLEROUTE_BENCHMARKS=ON

.PHONY: all deps deps-all build build-all run check bench fuzz sanitize install package screenshot clean

all: build

deps:
	@tools/install-deps game

deps-all:
	@tools/install-deps game tests

build: deps
	cmake -S . -B $(BUILD) $(GAME_ONLY)
	cmake --build $(BUILD) -j $(JOBS)

build-all: deps-all
	cmake -S . -B $(BUILD) $(EVERYTHING)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/data && ../brambleroute

check: build-all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps-all
	cmake -S . -B $(BUILD) $(EVERYTHING)
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	tools/run-benchmarks $(BUILD)

install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

package: build
	cmake --build $(BUILD) --target package

# The whole-program test that moves the knight saves what the screen showed.
screenshot: deps-all
	cmake -S . -B $(BUILD) $(EVERYTHING)
	cmake --build $(BUILD) -j $(JOBS) --target brambleroute whole_program_tests
	rm -rf $(BUILD)/screenshots && mkdir -p $(BUILD)/screenshots
	BRAMBLEROUTE_SCREENSHOTS=$(abspath $(BUILD))/screenshots BRAMBLEROUTE_BINARY=$(abspath $(BUILD))/brambleroute \
	BRAMBLEROUTE_DATA=$(abspath $(BUILD))/data SDL_AUDIODRIVER=dummy \
	tools/with-xvfb $(BUILD)/tests/app/whole_program_tests --gtest_filter='WholeProgram.KnightStarts*'
	cp $(BUILD)/screenshots/moved.png docs/screenshot.png

fuzz: deps-all
	cmake -S . -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++ -DBRAMBLEROUTE_DEBIAN_FLAGS=OFF -DBUILD_TESTING=ON -DBRAMBLEROUTE_FUZZ=ON
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_store_values

# Reports stop the test at once; leaks count; only libraries outside the project
# are suppressed (see the file for why).
SANITIZE_BASE = -g -O1 -fno-omit-frame-pointer
ASAN_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=all
TSAN_FLAGS = -fsanitize=thread
ASAN_ENV = ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan-suppressions.txt:print_suppressions=0
TSAN_ENV = TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
sanitized = cmake -S . -B $(1) $(EVERYTHING) -DBRAMBLEROUTE_DEBIAN_FLAGS=OFF -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=$(SANITIZE_BASE) $(2)" \
	"-DCMAKE_EXE_LINKER_FLAGS=$(2)" "-DCMAKE_SHARED_LINKER_FLAGS=$(2)" "-DCMAKE_MODULE_LINKER_FLAGS=$(2)"

sanitize: deps-all
	$(call sanitized,$(BUILD)-asan,$(ASAN_FLAGS))
	$(ASAN_ENV) cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && export $(ASAN_ENV) && ctest --output-on-failure -j $(JOBS)
	$(call sanitized,$(BUILD)-tsan,$(TSAN_FLAGS))
	$(TSAN_ENV) cmake --build $(BUILD)-tsan -j $(JOBS) --target thread_checked_tests
	cd $(BUILD)-tsan && $(TSAN_ENV) ctest --output-on-failure -j $(JOBS) -R '^(audio|scores)\.' -E '^audio\.(program_|midi_structure_mutations)'

clean:
	rm -rf $(BUILD) $(BUILD)-fuzz $(BUILD)-asan $(BUILD)-tsan
