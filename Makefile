# The two commands of the README. Both install what a fresh Debian 12 machine lacks.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: play test build setup clean contact-sheets package

play: build
	cd $(BUILD)/game && ./palmora

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j$(JOBS)

setup:
	./tools/setup.sh

# Every picture of Data.pak on labelled sheets in $(BUILD)/contact-sheets, for review.
contact-sheets: build
	$(BUILD)/mkpak --contact-sheets $(BUILD)/game $(BUILD)/contact-sheets

# A Debian package of the game: $(BUILD)/palmora_<version>_<arch>.deb (see the README).
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
