# The two commands a fresh Debian 12 machine needs: `make run` and `make test`.
PRESET ?= default
BUILD_DIR := build/$(PRESET)

.PHONY: setup configure build run install test bench quality sanitize screenshots clean

setup:
	@bash scripts/setup

configure: setup
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

# The tray application, from the build tree.
run: build
	@$(BUILD_DIR)/src/app/quorbel

# Installs under PREFIX (/usr/local unless given); AUTOSTART=1 also starts
# Quorbel with every desktop session.
PREFIX ?= /usr/local
AUTOSTART ?= 0
install: build
	@cmake -S . -B $(BUILD_DIR) -DQUORBEL_INSTALL_AUTOSTART=$(if $(filter 1,$(AUTOSTART)),ON,OFF) >/dev/null
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)


test: build
	@ctest --preset $(PRESET)

# Every benchmark of bench/, one after the other.
bench: build
	@for benchmark in $(BUILD_DIR)/bench/*/quorbel_*_bench; do "$$benchmark" || exit 1; done

# The drafts of the quality corpus against what a careful person would enter;
# `make quality QUALITY_FLAGS=--verbose` also lists each wrong field.
quality: configure
	@cmake --build --preset $(PRESET) --target quorbel
	@python3 tests/quality/score.py --quorbel $(BUILD_DIR)/src/app/quorbel $(QUALITY_FLAGS)

# The review window for a few drafts, light and dark, at 1x and 2x, drawn under Xvfb.
screenshots: configure
	@cmake --build --preset $(PRESET) --target quorbel_review_gallery
	@bash scripts/review-screenshots $(BUILD_DIR)

sanitize:
	@$(MAKE) test PRESET=sanitize

clean:
	rm -rf build
