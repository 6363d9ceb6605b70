# make run    installs what is missing, builds and starts the game
# make check  installs what is missing, builds and runs every test
# make bench  builds and runs the benchmarks
# make install   builds and installs under /usr/local (as root, or PREFIX=...)
# make package   builds build/brambleroute_1.1_amd64.deb

BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build run check bench fuzz install package clean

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

fuzz: deps
	cmake -S . -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++ -DBRAMBLEROUTE_FUZZ=ON
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_store_values

clean:
	rm -rf $(BUILD) $(BUILD)-fuzz
