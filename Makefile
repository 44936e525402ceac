# The two commands of the README. Both install what a fresh Debian 12 machine lacks.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: play test build setup clean

play: build
	cd $(BUILD)/game && ./palmora

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j$(JOBS)

setup:
	./tools/setup.sh

clean:
	rm -rf $(BUILD)
