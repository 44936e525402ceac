# The two commands of the README. Both install what a fresh Debian 12 machine lacks.
BUILD ?= build
JOBS ?= $(shell nproc)

# The checked build: clang with AddressSanitizer, UndefinedBehaviorSanitizer and the fuzz targets.
CHECK_BUILD ?= build-check
FUZZ_SECONDS ?= 60
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: play test build setup clean contact-sheets package check-build sanitize fuzz fuzz-smoke

play: build
	cd $(BUILD)/game && ./palmora

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j$(JOBS)

setup:
	./tools/setup.sh

# The whole test suite built with the sanitizers; any report fails its test.
sanitize: check-build
	cd $(CHECK_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j$(JOBS)

# Each fuzz target for FUZZ_SECONDS over its checked-in corpus (fuzz-smoke: a few seconds).
# Pictures are never committed: the picture target's seeds are the desktop icons the content
# builder draws.
fuzz: check-build
	$(BUILD)/mkpak --icons $(CHECK_BUILD)/fuzz-seeds/picture net.palmora.Palmora
	$(SANITIZER_ENV) ./tools/fuzz.sh $(CHECK_BUILD) $(FUZZ_SECONDS)

fuzz-smoke: FUZZ_SECONDS = 10
fuzz-smoke: fuzz

# The content is the same bytes whatever checks the game is built with: it and its builder
# come from $(BUILD).
check-build: build
	./tools/setup.sh checks
	CC=clang CXX=clang++ cmake -S . -B $(CHECK_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DPALMORA_FUZZ=ON -DPALMORA_CONTENT_FROM=$(abspath $(BUILD))
	cmake --build $(CHECK_BUILD) -j$(JOBS)

# Every picture of Data.pak on labelled sheets in $(BUILD)/contact-sheets, for review.
contact-sheets: build
	$(BUILD)/mkpak --contact-sheets $(BUILD)/game $(BUILD)/contact-sheets

# The Debian packages palmora and palmora-data in $(BUILD), and the game's debug information
# in $(BUILD)/palmora.debug (see the README).
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(CHECK_BUILD)
